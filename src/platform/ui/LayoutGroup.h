#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/ui/UITypes.h"

namespace engine {

class RectTransform;

// Places the active children of its object inside its rectangle. The canvas arranges groups
// parent first, before it places the children's own children.
class LayoutGroup : public Component {
  public:
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
    // Grows or shrinks the group's own rectangle along its flow to hold the children exactly
    // (a scroll view's content).
    bool FitContent() const { return _fitContent; }
    void SetFitContent(bool fit) { _fitContent = fit; }

    virtual void Arrange() = 0;

  protected:
    // Filled into a kept buffer, valid until the next call.
    const std::vector<RectTransform*>& LayoutChildren() const;
    RectTransform& OwnRect() const;
    // Puts a child's rectangle with its top-left corner at `topLeft`, measured from the group's
    // top-left corner (x right, y down).
    static void PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size);
    // Sets the group's own size on one axis (0 x, 1 y), whatever its anchors.
    void FitOwnSize(int axis, float size);

  private:
    Padding _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _fitContent = false;
    mutable std::vector<RectTransform*> _children;
};

// A row (horizontal) or a column (vertical) of children at their own sizes along the flow.
class AxisLayoutGroup : public LayoutGroup {
  public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Children fill the group across the flow (height of a row, width of a column).
    bool StretchChildren() const { return _stretch; }
    void SetStretchChildren(bool stretch) { _stretch = stretch; }

    void Arrange() override;

  protected:
    explicit AxisLayoutGroup(bool vertical) : _vertical(vertical) {}

  private:
    bool _vertical;
    float _spacing = 0;
    bool _stretch = false;
};

class HorizontalLayoutGroup final : public AxisLayoutGroup {
  public:
    HorizontalLayoutGroup() : AxisLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public AxisLayoutGroup {
  public:
    VerticalLayoutGroup() : AxisLayoutGroup(true) {}
};

// Cells of one size, row by row from the top-left. Zero columns fits as many as the width takes.
class GridLayoutGroup final : public LayoutGroup {
  public:
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { _cellSize = size; }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { _spacing = spacing; }
    int ColumnCount() const { return _columns; }
    void SetColumnCount(int columns) { _columns = columns < 0 ? 0 : columns; }

    // Columns used for the group's current width.
    int Columns() const;
    void Arrange() override;

  private:
    Vec2 _cellSize{100, 100};
    Vec2 _spacing{};
    int _columns = 0;
};

}  // namespace engine
