/*
 * Turns calls such as DoMove or DoShakeScale into slots of the TweenManager. Each call wraps a
 * transform property in a getter and setter pair (Vector, Axis or Angle), and Build passes that to
 * Detail::Make, which creates and fills the slot and returns a handle. Punch, Shake and Rotate
 * then look the slot up again to add settings that Make does not take. Nothing is read from or
 * written to the transform while a tween is being made. Without a running engine, creation logs an
 * error and gives an empty handle, while Kill and IsTweening quietly report nothing.
 */
#include "platform/tween/Tween.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace engine {
namespace {

using Read = Vec3 (*)(const Transform&);
using Write = void (*)(Transform&, Vec3);
using ReadAngle = float (*)(const Transform&);
using WriteAngle = void (*)(Transform&, float);

Vec3 WorldPosition(const Transform& t) {
    return t.Position();
}
void SetWorldPosition(Transform& t, Vec3 p) {
    t.SetPosition(p);
}
Vec3 LocalPosition(const Transform& t) {
    return t.LocalPosition();
}
void SetLocalPosition(Transform& t, Vec3 p) {
    t.SetLocalPosition(p);
}
Vec3 LocalScale(const Transform& t) {
    return t.LocalScale();
}
void SetLocalScale(Transform& t, Vec3 s) {
    t.SetLocalScale(s);
}
float WorldRotation(const Transform& t) {
    return t.Rotation();
}
void SetWorldRotation(Transform& t, float d) {
    t.SetRotation(d);
}
float LocalRotation(const Transform& t) {
    return t.LocalRotation();
}
void SetLocalRotation(Transform& t, float d) {
    t.SetLocalRotation(d);
}

// The lambdas hold the GameObject's address; the tween only calls them while it lives.
struct Property {
    GameObject* object;
    TweenSlot::Getter get;
    TweenSlot::Setter set;
};

// Keeps the owner's address and not the reference to the transform, which is fetched anew on each
// read and write. The object is also returned, so that the tween can be tied to its lifetime.
Property Vector(Transform& t, Read read, Write write) {
    GameObject* o = &t.Owner();
    return {o, [o, read] { return TweenTraits<Vec3>::Pack(read(o->GetTransform())); },
            [o, write](const TweenValue& v) {
                write(o->GetTransform(), TweenTraits<Vec3>::Unpack(v));
            }};
}

// Tweens one coordinate, held in the first component of the value; axis 0 is x and anything else
// is y.
Property Axis(Transform& t, Read read, Write write, int axis) {
    GameObject* o = &t.Owner();
    return {o,
            [o, read, axis] {
                const Vec3 p = read(o->GetTransform());
                return TweenValue{{axis == 0 ? p.x : p.y}};
            },
            [o, read, write, axis](const TweenValue& v) {
                // Reads the whole vector again at each write and replaces one coordinate, so an x
                // tween and a y tween can run on the same object together. A vector captured when
                // the tween was made would undo the other's movement.
                Vec3 p = read(o->GetTransform());
                (axis == 0 ? p.x : p.y) = v.v[0];
                write(o->GetTransform(), p);
            }};
}

// Holds the rotation as a single number in the first component, read and written without any
// wrapping.
Property Angle(Transform& t, ReadAngle read, WriteAngle write) {
    GameObject* o = &t.Owner();
    return {o, [o, read] { return TweenValue{{read(o->GetTransform())}}; },
            [o, write](const TweenValue& v) { write(o->GetTransform(), v.v[0]); }};
}

TweenHandle Build(TweenSlot::Kind kind, Property p, const TweenValue& value, float duration) {
    return Tween::Detail::Make(kind, p.object, std::move(p.get), std::move(p.set), value, duration);
}

TweenValue Pack(Vec3 v) {
    return TweenTraits<Vec3>::Pack(v);
}

// Null when the handle has no manager, as after a Make without an engine. The helpers below test
// for this before they write their settings.
TweenSlot* SlotOf(const TweenHandle& h) {
    TweenManager* manager = TweenManager::Owner(h.Id());
    return manager ? manager->Get(h.Id()) : nullptr;
}

TweenHandle Punch(Property p, const TweenValue& punch, float duration, int vibrato,
                  float elasticity) {
    // The value goes to the slot's amount and not its end, because the kind is not Lerp.
    TweenHandle h = Build(TweenSlot::Kind::Punch, std::move(p), punch, duration);
    if (TweenSlot* s = SlotOf(h)) {
        s->vibrato = vibrato;
        s->elasticity = elasticity;
    }
    return h;
}

TweenHandle Shake(Property p, const TweenValue& strength, float duration, int vibrato,
                  float randomness) {
    TweenHandle h = Build(TweenSlot::Kind::Shake, std::move(p), strength, duration);
    if (TweenSlot* s = SlotOf(h)) {
        s->vibrato = vibrato;
        s->randomness = randomness;
    }
    return h;
}

TweenHandle Rotate(Property p, float degrees, float duration) {
    TweenHandle h = Build(TweenSlot::Kind::Lerp, std::move(p), {{degrees}}, duration);
    // This flag is what sets a rotation apart from other one-number Lerps such as DoMoveX; the end
    // value itself stays as the caller gave it.
    if (TweenSlot* s = SlotOf(h)) s->shortestAngle = true;
    return h;
}

// Null without an engine or without a tween system. Unlike Make it logs nothing, so its callers
// must handle null.
TweenManager* Manager() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<TweenManager>() : nullptr;
}

}  // namespace

namespace Tween {

// All tweens built here pass through this function, which fills the slot right after creating it.
// The getter is stored but not called, so the start value is not fixed here.
TweenHandle Detail::Make(TweenSlot::Kind kind, Ref<Object> target, TweenSlot::Getter get,
                         TweenSlot::Setter set, const TweenValue& value, float duration) {
    if (!Engine::HasCurrent()) {
        LogError("a tween needs a running engine");
        return {};
    }
    TweenManager& manager = TweenManager::Current();
    const TweenId id = manager.Create(kind, target);
    TweenSlot& s = *manager.Get(id);
    // The value is a destination for Lerp, stored in end; for other kinds such as Punch and Shake
    // it is a strength, stored in amount.
    s.get = std::move(get);
    s.set = std::move(set);
    (kind == TweenSlot::Kind::Lerp ? s.end : s.amount) = value;
    // A negative duration counts as 0.
    s.duration = std::max(0.f, duration);
    return TweenHandle(id);
}

TweenHandle DoMove(Transform& t, Vec3 position, float duration) {
    return Build(TweenSlot::Kind::Lerp, Vector(t, WorldPosition, SetWorldPosition), Pack(position),
                 duration);
}
// Only x is driven; y and z keep whatever they hold at each write.
TweenHandle DoMoveX(Transform& t, float x, float duration) {
    return Build(TweenSlot::Kind::Lerp, Axis(t, WorldPosition, SetWorldPosition, 0), {{x}},
                 duration);
}
TweenHandle DoMoveY(Transform& t, float y, float duration) {
    return Build(TweenSlot::Kind::Lerp, Axis(t, WorldPosition, SetWorldPosition, 1), {{y}},
                 duration);
}
TweenHandle DoLocalMove(Transform& t, Vec3 position, float duration) {
    return Build(TweenSlot::Kind::Lerp, Vector(t, LocalPosition, SetLocalPosition), Pack(position),
                 duration);
}
TweenHandle DoLocalMoveX(Transform& t, float x, float duration) {
    return Build(TweenSlot::Kind::Lerp, Axis(t, LocalPosition, SetLocalPosition, 0), {{x}},
                 duration);
}
TweenHandle DoLocalMoveY(Transform& t, float y, float duration) {
    return Build(TweenSlot::Kind::Lerp, Axis(t, LocalPosition, SetLocalPosition, 1), {{y}},
                 duration);
}
// Scales all three axes alike, z included.
TweenHandle DoScale(Transform& t, float scale, float duration) {
    return DoScale(t, Vec3{scale, scale, scale}, duration);
}
TweenHandle DoScale(Transform& t, Vec3 scale, float duration) {
    return Build(TweenSlot::Kind::Lerp, Vector(t, LocalScale, SetLocalScale), Pack(scale),
                 duration);
}
// Works on the world rotation, while DoLocalRotate below is relative to the parent.
TweenHandle DoRotate(Transform& t, float degrees, float duration) {
    return Rotate(Angle(t, WorldRotation, SetWorldRotation), degrees, duration);
}
TweenHandle DoLocalRotate(Transform& t, float degrees, float duration) {
    return Rotate(Angle(t, LocalRotation, SetLocalRotation), degrees, duration);
}

// Punches and shakes use local properties, so the effect is relative to the parent, and an object
// whose parent moves meanwhile still follows it.
TweenHandle DoPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato,
                            float elasticity) {
    return Punch(Vector(t, LocalPosition, SetLocalPosition), Pack(punch), duration, vibrato,
                 elasticity);
}
TweenHandle DoPunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(Vector(t, LocalScale, SetLocalScale), Pack(punch), duration, vibrato, elasticity);
}
TweenHandle DoPunchRotation(Transform& t, float degrees, float duration, int vibrato,
                            float elasticity) {
    return Punch(Angle(t, LocalRotation, SetLocalRotation), {{degrees}}, duration, vibrato,
                 elasticity);
}

// The shake functions take duration before strength, the reverse of the punch functions; the
// shared helpers take the value first, so the two are swapped here.
TweenHandle DoShakePosition(Transform& t, float duration, Vec3 strength, int vibrato,
                            float randomness) {
    return Shake(Vector(t, LocalPosition, SetLocalPosition), Pack(strength), duration, vibrato,
                 randomness);
}
// The strength is a single angle in degrees, so only the first component of the value is set.
TweenHandle DoShakeRotation(Transform& t, float duration, float degrees, int vibrato,
                            float randomness) {
    return Shake(Angle(t, LocalRotation, SetLocalRotation), {{degrees}}, duration, vibrato,
                 randomness);
}
TweenHandle DoShakeScale(Transform& t, float duration, Vec3 strength, int vibrato,
                         float randomness) {
    return Shake(Vector(t, LocalScale, SetLocalScale), Pack(strength), duration, vibrato,
                 randomness);
}

}  // namespace Tween

namespace Tweens {

// Matches tweens by the target's id and returns the manager's count, or 0 when there is no
// manager. The target is the object given to Make, which for the transform tweens above is the
// GameObject that owns the transform.
int Kill(Ref<Object> target, bool complete) {
    TweenManager* manager = Manager();
    return manager ? manager->KillTarget(target.Id(), complete) : 0;
}

// Uses the same id match as Kill, so a tween on any property of the object counts, not just one
// kind.
bool IsTweening(Ref<Object> target) {
    TweenManager* manager = Manager();
    return manager && manager->IsTweening(target.Id());
}

}  // namespace Tweens
}  // namespace engine
