#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// A box of whole pixels, from (x0, y0) inclusive to (x1, y1) exclusive.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    constexpr bool Empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr int64_t Area() const {
        return Empty() ? 0 : static_cast<int64_t>(x1 - x0) * (y1 - y0);
    }
    constexpr bool Intersects(const PixelBox& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    PixelBox Union(const PixelBox& o) const;
    PixelBox Intersection(const PixelBox& o) const;
    constexpr bool operator==(const PixelBox&) const = default;
};

// The part of the screen that must be drawn again, as a few boxes that do not overlap. Changes
// far apart (a countdown at the top, a puff of smoke on the board) stay apart; past MAX_BOXES the
// box that grows least takes the new one in.
class DamageRegion {
  public:
    static constexpr size_t MAX_BOXES = 4;

    void Clear() { _count = 0; }
    void Add(PixelBox box);
    // Every box that reaches into `box` grows to take all of it; true if one grew.
    bool Cover(PixelBox box);
    bool Empty() const { return _count == 0; }
    int64_t Area() const;
    const PixelBox* begin() const { return _boxes.data(); }
    const PixelBox* end() const { return _boxes.data() + _count; }

  private:
    void MergeOverlaps();

    std::array<PixelBox, MAX_BOXES> _boxes{};
    size_t _count = 0;
};

}  // namespace engine
