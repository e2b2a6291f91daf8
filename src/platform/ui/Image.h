#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/UITypes.h"

namespace engine {

// A sprite (or a flat colour without one) in its rectangle: stretched, nine-sliced, or filled
// part way horizontally, vertically or around its centre.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    // radial 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    // By name under assets/sprites ("ui/button_green"); a missing name leaves a flat colour.
    void SetSprite(const std::string& name) { _sprite = Sprite::Find(name); }

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    // Nine-slice borders in the sprite's art pixels; they keep their size as the image grows.
    const Padding& Border() const { return _border; }
    void SetBorder(Padding border) { _border = border; }
    // Keeps the sprite's proportions inside the rectangle (simple and filled images).
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // Sizes the rectangle to the sprite's art size.
    void SetNativeSize();

    // The triangles of the current state, in local units.
    void BuildMesh(UIMesh& mesh, Color color) const;
    void Draw(UIDrawContext& context, float alpha) override;

  private:
    Rect DrawRect() const;
    void BuildSliced(UIMesh& mesh, Color color) const;
    void BuildLinearFill(UIMesh& mesh, Color color) const;
    void BuildRadialFill(UIMesh& mesh, Color color) const;

    const Sprite* _sprite = nullptr;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    Padding _border;
    bool _preserveAspect = false;
    UIMesh _mesh;  // rebuilt every draw, storage kept
};

}  // namespace engine
