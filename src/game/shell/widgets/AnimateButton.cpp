/*
 * Animates a button's scale around the resting size that Awake reads from the x axis. Pulses pass
 * through the _enable flag, which a timed routine sets again, while OnPress ignores it. Awake must
 * run before the first Reset, which writes the stored size back.
 */
#include "game/shell/widgets/AnimateButton.h"

#include "platform/object/GameObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

void AnimateButton::Awake() {
    _scale = GetTransform().LocalScale().x;
}

void AnimateButton::Reset() {
    _enable = true;
    Tweens::Kill(&GetGameObject());
    GetTransform().SetLocalScale({_scale, _scale, _scale});
}

void AnimateButton::OnEnable() {
    Reset();
}

void AnimateButton::OnDisable() {
    Reset();
    // A guard left over from before the disable could otherwise lift the block of a later pulse
    // too early.
    StopAllRoutines();
}

Routine AnimateButton::ReleaseGuard() {
    co_await Wait::RealSeconds(_spamDuration);
    _enable = true;
}

void AnimateButton::Pulse(float peak) {
    if (!_enable) return;
    _enable = false;
    StartRoutine(ReleaseGuard());
    // From a resting size of 1, ScaleIn goes to 0.8 and back in 0.2 s, well inside the default
    // guard of 0.5 s.
    Sequence::Create()
        .Append(Tween::DoScale(GetTransform(), peak, 0.05f).SetEase(Ease::OutSine))
        .Append(Tween::DoScale(GetTransform(), _scale, 0.15f).SetEase(Ease::InSine))
        .SetUpdate(true)
        .SetLink(&GetGameObject());
}

void AnimateButton::ScaleIn() {
    Pulse(_scale - 0.2f);
}

void AnimateButton::ScaleOut() {
    Pulse(_scale + 0.2f);
}

void AnimateButton::OnPress(bool isPress) {
    Tweens::Kill(&GetGameObject());
    Tween::DoScale(GetTransform(), isPress ? _scale - 0.1f : _scale, isPress ? 0.05f : 0.15f)
        .SetEase(Ease::OutSine)
        .SetUpdate(true);
}
