/*
 * Computes positions for a group's children and writes them through RectTransform::Place. Both
 * Arrange methods collect the children, measure the content, optionally resize the group to it,
 * and only then read the group's size to align and place. That order matters, since alignment
 * depends on the size after fitting. Offsets are worked out from the top-left with y down, and
 * PlaceChild converts them to the y-up space of the rectangles.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    // Inactive children and those without a RectTransform take no cell and no spacing.
    std::vector<RectTransform*>& out = _children;
    out.clear();
    for (Transform* child : GetTransform().Children())
        if (child->Owner().ActiveSelf())
            if (auto* rect = child->Owner().GetComponent<RectTransform>()) out.push_back(rect);
    return out;
}

RectTransform& LayoutGroup::OwnRect() const {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    return rect ? *rect : *GetGameObject().AddComponent<RectTransform>();
}

// Anchors the child to the parent's top-left and shifts from corner to pivot, negating y. A 100x40
// child with a centred pivot at top-left (10, 20) gets the anchored position (60, -40).
void LayoutGroup::PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size) {
    const Vec2 pivot = child.Pivot();
    child.Place({0, 1}, pivot,
                {topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)}, size);
}

void LayoutGroup::FitOwnSize(int axis, float size) {
    RectTransform& rect = OwnRect();
    const float current = axis == 0 ? rect.Size().x : rect.Size().y;
    // Skips tiny differences, so an already fitting group is not rewritten on each arrange.
    if (std::fabs(current - size) < 1e-3f) return;
    Vec2 delta = rect.SizeDelta();
    (axis == 0 ? delta.x : delta.y) += size - current;
    rect.SetSizeDelta(delta);
}

void AxisLayoutGroup::Arrange() {
    const auto& children = LayoutChildren();
    const Padding& pad = GetPadding();
    const int along = _vertical ? 1 : 0;
    auto axis = [](Vec2 v, int a) { return a == 0 ? v.x : v.y; };

    float content = 0;
    for (RectTransform* child : children) content += axis(child->Size(), along);
    content += _spacing * std::max(0, static_cast<int>(children.size()) - 1);
    const float padAlong = _vertical ? pad.top + pad.bottom : pad.left + pad.right;
    if (FitContent()) FitOwnSize(along, content + padAlong);

    const Vec2 own = OwnRect().Size();
    const Vec2 inner{own.x - pad.left - pad.right, own.y - pad.top - pad.bottom};
    const Vec2 align = AlignmentFraction(ChildAlignment());
    // Alignment as fractions from the top-left.
    const Vec2 fromTopLeft{align.x, 1 - align.y};
    // Free space times the alignment fraction: 300 inside with 200 of content starts at 50 when
    // centred. Content that is too long makes this negative, so centred children overflow evenly
    // at both ends.
    float cursor = (axis(inner, along) - content) * axis(fromTopLeft, along);
    for (RectTransform* child : children) {
        Vec2 size = child->Size();
        const float cross = axis(inner, 1 - along);
        // A stretched child takes the whole cross size, which makes its cross offset zero.
        if (_stretch) (_vertical ? size.x : size.y) = cross;
        const float crossOffset = (cross - axis(size, 1 - along)) * axis(fromTopLeft, 1 - along);
        const Vec2 topLeft = _vertical ? Vec2{pad.left + crossOffset, pad.top + cursor}
                                       : Vec2{pad.left + cursor, pad.top + crossOffset};
        PlaceChild(*child, topLeft, size);
        cursor += axis(size, along) + _spacing;
    }
}

int GridLayoutGroup::Columns() const {
    if (_columns > 0) return _columns;
    const Padding& pad = GetPadding();
    const float inner = OwnRect().Size().x - pad.left - pad.right;
    // One spacing is added because n cells have only n - 1 gaps. With 320 inside, cells of 100 and
    // gaps of 10, 330 / 110 gives 3; 320 / 110 would give 2.
    const int fit = static_cast<int>(std::floor((inner + _spacing.x) / (_cellSize.x + _spacing.x)));
    return std::max(1, fit);
}

void GridLayoutGroup::Arrange() {
    const auto& children = LayoutChildren();
    const Padding& pad = GetPadding();
    const int columns = Columns();
    const int count = static_cast<int>(children.size());
    // Rounds up, so 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int usedColumns = std::min(columns, count);
    const Vec2 block{usedColumns * _cellSize.x + std::max(0, usedColumns - 1) * _spacing.x,
                     rows * _cellSize.y + std::max(0, rows - 1) * _spacing.y};
    // Only the height is fitted, so the column count taken from the width stays valid.
    if (FitContent()) FitOwnSize(1, block.y + pad.top + pad.bottom);

    const Vec2 own = OwnRect().Size();
    const Vec2 align = AlignmentFraction(ChildAlignment());
    // The block is aligned as a whole, and a short last row starts at its left edge.
    const Vec2 start{pad.left + (own.x - pad.left - pad.right - block.x) * align.x,
                     pad.top + (own.y - pad.top - pad.bottom - block.y) * (1 - align.y)};
    for (int i = 0; i < count; ++i) {
        const Vec2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
        PlaceChild(*children[i],
                   {start.x + cell.x * (_cellSize.x + _spacing.x),
                    start.y + cell.y * (_cellSize.y + _spacing.y)},
                   _cellSize);
    }
}

}  // namespace engine
