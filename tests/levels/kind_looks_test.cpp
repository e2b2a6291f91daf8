/*
 * Checks the rules that keep the pieces of one level easy to tell apart: different shapes, and
 * hues far enough from each other on the colour circle. KindLooks::Check returns its complaints as
 * text, so an empty list means the set passes. Small hand-made tables pin the rules down; the item
 * table in the asset folder then serves to test Pick and the item sets of the stored levels.
 */
#include <gtest/gtest.h>

#include "levels/records/KindLooks.h"
#include "levels/records/StageContainerSO.h"

namespace {

// Static, so the table is read from disk once however often the tests ask.
const ItemDataSO& ShippedItems() {
    static const ItemDataSO items = ItemDataSO::Load(EMBER_ASSET_DIR "/data/ItemDataSO.json").Value();
    return items;
}

}  // namespace

TEST(KindLooks, FlagsSharedShapesAndCloseHues) {
    ItemDataSO items;
    items.ItemConfigs = {{0, "a.svg", "disc", 120}, {1, "b.svg", "disc", 200},
                         {2, "c.svg", "star", 130}, {3, "d.svg", "leaf", 350},
                         {4, "e.svg", "", -1},      {5, "f.svg", "ring", 10}};
    struct Case {
        std::vector<int> kinds;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{0, 3}, {}},
        {{0, 1}, {"ids 0 and 1 share the piece shape disc"}},
        {{0, 2}, {"ids 0 and 2 are 10 degrees apart in hue (at least 24 needed)"}},
        // Hues wrap around the colour circle.
        {{3, 5}, {"ids 3 and 5 are 20 degrees apart in hue (at least 24 needed)"}},
        {{0, 4}, {"id 4 has no shape and hue in the item table"}},
        {{0, 9}, {"id 9 has no shape and hue in the item table"}},
    };
    for (const auto& c : cases) EXPECT_EQ(KindLooks::Check(c.kinds, items), c.lines);
}

TEST(KindLooks, PastTwelveKindsShapesMayRepeatButHuesStayApart) {
    ItemDataSO items;
    std::vector<int> kinds;
    // Hues run from 0 to 324 in steps of 27, with 36 degrees left back to 0, so no pair is closer
    // than 24.
    for (int i = 0; i < 13; ++i) {
        items.ItemConfigs.push_back({i, "k.svg", i == 12 ? "s0" : "s" + std::to_string(i), i * 27});
        kinds.push_back(i);
    }
    EXPECT_TRUE(KindLooks::Check(kinds, items).empty());
    // Without kind 12 only twelve are left, and a repeated shape is reported again.
    kinds.pop_back();
    items.ItemConfigs[11].shape = "s0";
    EXPECT_EQ(KindLooks::Check(kinds, items),
              std::vector<std::string>{"ids 0 and 11 share the piece shape s0"});
}

TEST(KindLooks, PicksKindsThatLookApartFromTheShippedTable) {
    std::mt19937 rng(7);
    for (int count = 1; count <= KindLooks::DISTINCT_SHAPES; ++count) {
        const auto kinds = KindLooks::Pick(count, ShippedItems(), rng);
        ASSERT_EQ(kinds.size(), static_cast<size_t>(count));
        EXPECT_TRUE(KindLooks::Check(kinds, ShippedItems()).empty()) << count;
    }
    // Gaps of 24 degrees leave room for 360 / 24 = 15 kinds on the circle, so asking for 16 must
    // return nothing.
    EXPECT_TRUE(KindLooks::Pick(360 / KindLooks::MIN_HUE_GAP + 1, ShippedItems(), rng).empty());
}

TEST(KindLooks, EveryShippedLevelKeepsItsKindsApart) {
    const auto container = StageContainerSO::Load(EMBER_ASSET_DIR "/data/StageContainerSO.json");
    ASSERT_TRUE(container) << container.Error();
    for (bool ta : {false, true})
        for (const auto& stage : container.Value().AllStages(ta))
            EXPECT_EQ(KindLooks::Check(stage.Config.ItemSet, ShippedItems()),
                      std::vector<std::string>{})
                << stage.Name();
}
