/*
 * Adds press feedback and once-only clicks to the engine's button. Press and release share one
 * tween handle, and each kills the running tween before starting its own, so the two never pull on
 * the scale together. Enabling restores interactivity, which is what rearms a once-only listener.
 */
#include "game/shell/widgets/GameButton.h"

#include "game/shell/SFXManager.h"
#include "platform/tween/Tween.h"

using namespace engine;

ListenerId GameButton::AddListener(std::function<void()> callback) {
    return OnClick().AddListener(std::move(callback));
}

ListenerId GameButton::AddListenerOnceTime(std::function<void()> callback) {
    return OnClick().AddListener([this, callback = std::move(callback)] {
        callback();
        // Comes after the callback, so the button stays interactive while the callback runs.
        SetInteractable(false);
    });
}

ListenerId GameButton::AddForceListener(std::function<void()> callback) {
    return OnClick().AddListener(std::move(callback));
}

void GameButton::RemoveListener(ListenerId id) {
    OnClick().RemoveListener(id);
}

void GameButton::OnEnable() {
    Button::OnEnable();
    SetInteractable(true);
    SetTransition(Transition::None);
}

void GameButton::OnDisable() {
    Button::OnDisable();
    _touchEffectTween.Kill();
    // The resting scale is taken to be 1, here and on release.
    GetTransform().SetLocalScale(Vec3::One());
}

void GameButton::OnDestroy() {
    _touchEffectTween.Kill();
}

void GameButton::OnPointerDown(const PointerEventData& data) {
    Button::OnPointerDown(data);
    if (!IsInteractable()) return;
    _touchEffectTween.Kill();
    _touchEffectTween = Tween::DoScale(GetTransform(), PRESS_SCALE, PRESS_DURATION).SetLink(this);
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlaySound(Configs::SOUND_INDEX::BUTTON_UI, 1);
}

void GameButton::OnPointerUp(const PointerEventData& data) {
    Button::OnPointerUp(data);
    // There is no interactable check here: a button switched off while held must still spring
    // back.
    _touchEffectTween.Kill();
    _touchEffectTween =
        Tween::DoScale(GetTransform(), 1, PRESS_DURATION).SetEase(Ease::OutBack).SetLink(this);
}
