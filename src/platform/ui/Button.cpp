/*
 * Turns pointer events into the button's pressed state, tint and events, with the state and tint
 * kept by Selectable.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    SetPressed(true);
    ApplyTint();
    _onPress.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Read before clearing, so a release without an accepted press raises nothing.
    const bool wasPressed = IsPressed();
    SetPressed(false);
    ApplyTint();
    if (wasPressed) _onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

}  // namespace engine
