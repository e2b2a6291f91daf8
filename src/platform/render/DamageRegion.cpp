/*
 * Collects changed pixel boxes into a small fixed set and keeps them apart by merging those that
 * meet. Add and Cover can both enlarge a box, so both finish by merging overlaps.
 */
#include "platform/render/DamageRegion.h"

#include <algorithm>

namespace engine {

PixelBox PixelBox::Union(const PixelBox& o) const {
    // An empty box must not count, or its corner, often (0, 0), would stretch the result.
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::Intersection(const PixelBox& o) const {
    // Boxes that lie apart give x1 <= x0 or y1 <= y0, which Empty reports.
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void DamageRegion::Add(PixelBox box) {
    if (box.Empty()) return;
    size_t into = _count;
    for (size_t i = 0; i < _count && into == _count; ++i)
        if (_boxes[i].Intersects(box)) into = i;
    if (into == _count && _count < MAX_BOXES) {
        _boxes[_count++] = box;
        return;
    }
    // No overlap and no room: compare how much area each box would gain. Ties keep the earlier
    // box.
    if (into == _count) {
        into = 0;
        for (size_t i = 1; i < _count; ++i)
            if (_boxes[i].Union(box).Area() - _boxes[i].Area() <
                _boxes[into].Union(box).Area() - _boxes[into].Area())
                into = i;
    }
    _boxes[into] = _boxes[into].Union(box);
    MergeOverlaps();
}

// A box that grew may now overlap another: the two become one, so no pixel is drawn twice.
void DamageRegion::MergeOverlaps() {
    // The search starts over after each merge, since the larger box may reach one already passed.
    // Every merge removes a box, so it ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < _count && !merged; ++i)
            for (size_t j = i + 1; j < _count && !merged; ++j)
                if (_boxes[i].Intersects(_boxes[j])) {
                    _boxes[i] = _boxes[i].Union(_boxes[j]);
                    _boxes[j] = _boxes[--_count];
                    merged = true;
                }
    }
}

bool DamageRegion::Cover(PixelBox box) {
    bool grown = false;
    for (size_t i = 0; i < _count; ++i) {
        // A box that already holds all of it does not count as grown, which lets callers repeat
        // until nothing changes.
        if (!_boxes[i].Intersects(box) || _boxes[i].Union(box) == _boxes[i]) continue;
        _boxes[i] = _boxes[i].Union(box);
        grown = true;
    }
    if (grown) MergeOverlaps();
    return grown;
}

int64_t DamageRegion::Area() const {
    int64_t area = 0;
    for (const PixelBox& b : *this) area += b.Area();
    return area;
}

}  // namespace engine
