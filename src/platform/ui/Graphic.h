#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace engine {

class RectTransform;
struct UIDrawContext;

// Something a canvas draws inside its object's rectangle, and a target the pointer can hit.
class Graphic : public Component {
  public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // Set by a button's colour transition; multiplies the colour when drawn.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // The colour to draw with under the given group alpha.
    Color DrawColor(float alpha) const {
        Color c = _color * _tint;
        c.a *= alpha;
        return c;
    }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    RectTransform& GetRectTransform() const;
    // Whether a canvas point hits this graphic (clipping and groups are the event system's).
    virtual bool Raycast(Vec2 canvasPoint) const;
    // `alpha` is what the canvas groups above leave of it.
    virtual void Draw(UIDrawContext& context, float alpha) = 0;

    void Awake() override;

  private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    mutable RectTransform* _rect = nullptr;
};

}  // namespace engine
