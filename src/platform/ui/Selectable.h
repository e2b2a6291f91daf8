#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace engine {

class Graphic;

// Base of the UI controls: an interactable switch that the canvas groups above can veto, and an
// optional colour transition on a target graphic (normal, pressed, disabled).
class Selectable : public Component {
  public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    // The graphic the transition tints; the first graphic on the object unless set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  protected:
    void SetPressed(bool pressed) { _pressed = pressed; }
    void ApplyTint();

  private:
    bool _interactable = true;
    bool _pressed = false;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
};

}  // namespace engine
