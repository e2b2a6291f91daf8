/*
 * Turns a control's state into a tint on its target graphic. The setters, enabling and the
 * once-a-frame update lead to ApplyTint, which picks disabled before pressed before normal, so a
 * veto from a canvas group above hides a press.
 */
#include "platform/ui/Selectable.h"

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::EffectOn(GetGameObject()).interactable;
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    // White clears the old tint first: under None, ApplyTint returns at once and would leave the
    // graphic in its last state's colour.
    if (Graphic* g = TargetGraphic()) g->SetTint(Color::White());
    ApplyTint();
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = _targetGraphic.Get()) return g;
    return GetGameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    ApplyTint();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
}

// Groups above may change interactability at any time; the tint follows once a frame.
void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (_transition != Transition::ColorTint) return;
    Graphic* g = TargetGraphic();
    if (!g) return;
    g->SetTint(!IsInteractable() ? _colors.disabled : _pressed ? _colors.pressed : _colors.normal);
}

}  // namespace engine
