#pragma once

#include <functional>
#include <type_traits>

#include "platform/math/Math.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSlot.h"
#include "platform/tween/TweenValue.h"

// Tweens: one property of one target, advanced by the engine after the routines. A tween reads
// its start value when it starts playing (after its delay), reaches exactly its end value at its
// duration, and dies silently when its target (or the object it is linked to) is destroyed: no
// callback runs for a dead target. Durations are scaled game time unless SetUpdate(true).
//
//   Tween::DoScale(item->GetTransform(), 1, 0.25f).SetEase(Ease::OutBack).SetLink(this);
//   Tween::DoPunchRotation(transform, 5, 0.5f, 10, 1).SetDelay(0.5f).SetLoops(-1, LoopType::Yoyo);
//   Tweens::Kill(this);  // in OnDestroy: a component ends the tweens it owns
//
// Any other property goes through Tween::To with the object that holds it as the target. The
// getter and setter are only called while the target lives, so they may capture it directly:
//
//   Tween::To<Vec2>(rect, [rect] { return rect->AnchoredPosition(); },
//                   [rect](Vec2 p) { rect->SetAnchoredPosition(p); }, toPos, 0.35f);
//   Tween::To<float>(group, [group] { return group->Alpha(); },
//                    [group](float a) { group->SetAlpha(a); }, 1, 0.35f).SetUpdate(true);
//   Tween::To<int>(label, [from] { return from; }, [label](int n) { label->SetText(...); },
//                  to, 0.5f);  // an integer counter, rounded to the nearest
namespace engine {
namespace Tween {
namespace Detail {

TweenHandle Make(TweenSlot::Kind kind, Ref<Object> target, TweenSlot::Getter get,
                 TweenSlot::Setter set, const TweenValue& value, float duration);

}  // namespace Detail

// T is float, int, Vec2, Vec3 or Color.
template <class T>
TweenHandle To(Ref<Object> target, std::type_identity_t<std::function<T()>> getter,
               std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return Detail::Make(
        TweenSlot::Kind::Lerp, target,
        [get = std::move(getter)] { return TweenTraits<T>::Pack(get()); },
        [set = std::move(setter)](const TweenValue& v) { set(TweenTraits<T>::Unpack(v)); },
        TweenTraits<T>::Pack(endValue), duration);
}

// Transform tweens target the transform's GameObject.
TweenHandle DoMove(Transform& transform, Vec3 position, float duration);
TweenHandle DoMoveX(Transform& transform, float x, float duration);
TweenHandle DoMoveY(Transform& transform, float y, float duration);
TweenHandle DoLocalMove(Transform& transform, Vec3 position, float duration);
TweenHandle DoLocalMoveX(Transform& transform, float x, float duration);
TweenHandle DoLocalMoveY(Transform& transform, float y, float duration);
TweenHandle DoScale(Transform& transform, float scale, float duration);
TweenHandle DoScale(Transform& transform, Vec3 scale, float duration);
// Degrees, the short way round (unless relative).
TweenHandle DoRotate(Transform& transform, float degrees, float duration);
TweenHandle DoLocalRotate(Transform& transform, float degrees, float duration);

// Swings vibrato times from the start towards start + punch and back, ending on the start.
// elasticity 0..1: how far each swing goes back past the start.
TweenHandle DoPunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenHandle DoPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
TweenHandle DoPunchRotation(Transform& transform, float degrees, float duration, int vibrato = 10,
                            float elasticity = 1);

// Random jolts in the view plane within strength on each axis, vibrato per second, fading to
// the start; randomness 0..180 degrees of turn between jolts. Draws from engine::Rng().
TweenHandle DoShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                            float randomness = 90);
TweenHandle DoShakeRotation(Transform& transform, float duration, float degrees, int vibrato = 10,
                            float randomness = 90);
TweenHandle DoShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                         float randomness = 90);

}  // namespace Tween

namespace Tweens {

// Kills every tween whose target or link is this object (complete: jump each to its end first,
// running OnComplete); returns how many.
int Kill(Ref<Object> target, bool complete = false);
bool IsTweening(Ref<Object> target);

}  // namespace Tweens
}  // namespace engine
