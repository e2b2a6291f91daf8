/*
 * Checks that a damage region merges its boxes until none overlap, including when a merged box
 * grows into one that was apart. Each case fills an empty region through Add or Cover, then the
 * resulting boxes are compared pair by pair and against an expected list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/render/DamageRegion.h"

using namespace engine;

namespace {

std::vector<PixelBox> Boxes(const DamageRegion& region) {
    return {region.begin(), region.end()};
}

// A pixel drawn twice in one repaint blends twice, so the boxes must never overlap, however
// they came to touch.
TEST(DamageRegionTest, BoxesThatGrowIntoEachOtherBecomeOne) {
    struct Case {
        const char* name;
        std::function<void(DamageRegion&)> grow;
        std::vector<PixelBox> expected;
    };
    const std::vector<Case> cases = {
        {"a box added across two joins them",
         [](DamageRegion& r) {
             r.Add({0, 0, 10, 10});
             r.Add({12, 0, 22, 10});
             r.Add({30, 0, 40, 10});
             // This spans x from 5 to 32 and so meets all three boxes; their union runs from 0 to
             // 40.
             r.Add({5, 0, 32, 10});
         },
         {{0, 0, 40, 10}}},
        {"past the limit, the box that grows least reaches its neighbour",
         [](DamageRegion& r) {
             r.Add({0, 0, 10, 10});
             r.Add({20, 0, 30, 10});
             r.Add({40, 40, 50, 50});
             r.Add({0, 80, 10, 90});
             // Growing either of the top two boxes to take this in costs the least, 450 pixels.
             // Whichever grows then overlaps the other, and the two join as (0, 0, 30, 22).
             r.Add({5, 20, 25, 22});
         },
         {{0, 0, 30, 22}, {40, 40, 50, 50}, {0, 80, 10, 90}}},
        {"a box covered across two joins them",
         [](DamageRegion& r) {
             r.Add({0, 0, 10, 10});
             r.Add({12, 0, 22, 10});
             r.Add({0, 50, 10, 60});
             // This overlaps both upper boxes, bridging the gap from 10 to 12, so they must join
             // while the lower box stays apart.
             EXPECT_TRUE(r.Cover({8, 0, 14, 10}));
         },
         {{0, 0, 22, 10}, {0, 50, 10, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DamageRegion region;
        c.grow(region);
        std::vector<PixelBox> boxes = Boxes(region);
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].Intersects(boxes[j])) << i << " and " << j;
        // The order in which the region holds its boxes is not being tested, so they are sorted
        // top to bottom, then left to right, as the expected lists are written.
        const auto byCorner = [](const PixelBox& a, const PixelBox& b) {
            return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0;
        };
        std::sort(boxes.begin(), boxes.end(), byCorner);
        EXPECT_EQ(boxes, c.expected);
    }
}

}  // namespace
