#pragma once

#include <array>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace engine {

class Canvas;

// The rectangle of a UI element, placed against its parent's rectangle by anchors (fractions of
// the parent), a pivot (fraction of its own rectangle) and an offset from the anchors.
//
// Canvas space: reference units, origin at the canvas's bottom-left, y up. The object's Transform
// holds the pivot's position relative to the parent's pivot, kept in step by Apply(); scale and
// rotation stay on the Transform. A direct write to the local position is taken over as a move
// of the anchored position, so transform tweens and anchored tweens agree.
class RectTransform : public Component {
  public:
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 v);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 v);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 v);

    // Anchors at one point with the given size.
    void Place(Vec2 anchor, Vec2 pivot, Vec2 anchoredPosition, Vec2 size);
    // Fills the parent, inset by the given margins (left, bottom) and (right, top).
    void Stretch(Vec2 insetMin = {}, Vec2 insetMax = {});

    // Size of the rectangle in its own units (before the Transform's scale).
    Vec2 Size() const;
    // The rectangle relative to the pivot, in local units.
    Rect LocalRect() const;
    // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> CanvasCorners() const;
    // Axis-aligned bounds of the corners.
    Rect CanvasRect() const;
    bool ContainsCanvasPoint(Vec2 p) const;
    Vec2 CanvasToLocal(Vec2 p) const;

    RectTransform* ParentRect() const;
    // The nearest canvas above or on this object.
    Canvas* GetCanvas() const;

    // Writes the pivot's place into the Transform (after adopting any direct position write).
    void Apply();

    void Awake() override;

  private:
    Vec2 ComputedLocalPosition() const;
    void AdoptTransformMove();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{100, 100};
    Vec2 _applied{};
    // The last parent lookup, reused while the parent object and its component list stay the
    // same: sizes and positions ask for it many times a frame.
    mutable ObjectId _parentObject{};
    mutable size_t _parentComponents = 0;
    mutable Ref<RectTransform> _parentRect;
};

}  // namespace engine
