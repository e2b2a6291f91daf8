/*
 * Plays a looping film in which a hand carries a skewer to two others and all three shrink away as
 * a sparkle appears. SetParts stores the pieces and the carried skewer's starting point; enabling
 * resets the picture and builds a new sequence, and disabling kills it. Each pass ends with the
 * same reset, so the next one starts from the same picture.
 */
#include "game/stage/TutorialDemo.h"

#include "platform/object/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITween.h"

using namespace engine;

namespace {

// The finger's tip is the top of the hand picture, so the picture hangs below the point.
constexpr Vec2 FINGER{14, -74};
constexpr float PRESS_TIME = 0.2f;
constexpr float CARRY_TIME = 0.9f;
constexpr float LIFT_SCALE = 1.15f;
constexpr float LIFT_TILT = 15;
constexpr float MERGE_TIME = 0.3f;
constexpr float REST_TIME = 0.6f;

}  // namespace

void TutorialMoveDemo::SetParts(const Parts& parts) {
    _carried = parts.carried;
    _standing = {parts.standing[0], parts.standing[1]};
    _sparkle = parts.sparkle;
    _hand = parts.hand;
    _drop = parts.drop;
    // Read from the current layout, so the skewer must already stand at its start when SetParts is
    // called.
    if (parts.carried) _from = parts.carried->AnchoredPosition();
}

// Uses the carried skewer, sparkle and hand unchecked, which is why OnEnable tests them first; the
// standing ones may be missing.
void TutorialMoveDemo::Reset() {
    _carried->SetAnchoredPosition(_from);
    _carried->GetTransform().SetLocalScale({1, 1, 1});
    _carried->GetTransform().SetLocalRotation(0);
    for (auto& skewer : _standing)
        if (skewer) skewer->GetTransform().SetLocalScale({1, 1, 1});
    _sparkle->GetTransform().SetLocalScale({0, 0, 1});
    _hand->SetAnchoredPosition(_from + FINGER);
    _hand->GetTransform().SetLocalScale({1, 1, 1});
}

void TutorialMoveDemo::OnEnable() {
    if (!_carried || !_sparkle || !_hand) return;
    // A film killed halfway leaves its pieces as they were, so they are put back before a new one
    // starts.
    Reset();
    Transform& carried = _carried->GetTransform();
    Transform& hand = _hand->GetTransform();
    Transform& sparkle = _sparkle->GetTransform();
    _film.Kill();
    _film = Sequence::Create();
    // Append opens a new step, and Join runs alongside the last one. One pass takes 0.6 + 0.2 +
    // 0.9 + 0.2 + 0.25 + 0.3 + 0.3 + 0.6 = 3.35 s.
    _film.AppendInterval(REST_TIME)
        .Append(Tween::DoScale(hand, 0.9f, PRESS_TIME))
        .Join(Tween::DoScale(carried, LIFT_SCALE, PRESS_TIME))
        .Join(Tween::DoLocalRotate(carried, LIFT_TILT, PRESS_TIME))
        .Append(Tween::DoAnchorPos(*_carried, _drop, CARRY_TIME).SetEase(Ease::InOutSine))
        .Join(Tween::DoAnchorPos(*_hand, _drop + FINGER, CARRY_TIME).SetEase(Ease::InOutSine))
        .Append(Tween::DoScale(hand, 1, PRESS_TIME))
        .Join(Tween::DoScale(carried, 1, PRESS_TIME))
        .Join(Tween::DoLocalRotate(carried, 0, PRESS_TIME))
        .AppendInterval(0.25f)
        .Append(Tween::DoScale(sparkle, 1, MERGE_TIME).SetEase(Ease::OutBack))
        .Join(Tween::DoScale(carried, 0, MERGE_TIME).SetEase(Ease::InBack));
    // Must come before the next Append: joined here, these shrink with the carried skewer while
    // the sparkle grows.
    for (auto& skewer : _standing)
        if (skewer)
            _film.Join(Tween::DoScale(skewer->GetTransform(), 0, MERGE_TIME).SetEase(Ease::InBack));
    _film.Append(Tween::DoScale(sparkle, 0, MERGE_TIME))
        .AppendInterval(REST_TIME)
        .AppendCallback([this] { Reset(); })
        .SetLoops(-1)
        .SetUpdate(true)
        .SetLink(this);
}

void TutorialMoveDemo::OnDisable() {
    _film.Kill();
}
