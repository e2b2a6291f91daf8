/*
 * Starts from one sound stage, applies one change from a table and compares the first issue that
 * CheckStageInvariants reports with its exact text. Separate tests cover the sound stage itself,
 * the optional item table and the RowsOfThreeAlike scan. Ids are written as letters, with 'a' as
 * 0, 'b' as 1 and 'c' as 2.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board_fixtures.h"
#include "levels/records/StageInvariants.h"

using namespace fixtures;

namespace {

// A sound two-merge level that each case breaks in one way.
StageDataSO SoundStage() {
    // Id 0 stands twice on tray 0 and once on tray 1, and id 1 three times in tray 0's second row,
    // so both counts are three. The cases below address trays, rows and slots by index, so a
    // change to this layout alters their expected messages.
    return Stage({Triple({"aa.", "bbb"}), Triple({"a..", "..."}), Double({".."})}, "base");
}

struct BrokenCase {
    const char* name;
    std::function<void(StageDataSO&)> breakIt;
    const char* expected;  // the whole first message, location included
};

// Just the first issue is compared, so a change may cause more than one. With tray 0 under an
// advert lid, slots 0 and 1 both hold an id, and the text for slot 0 is expected.
const BrokenCase CASES[] = {
    {"duplicate ItemSet id", [](StageDataSO& s) { s.Config.ItemSet.push_back(0); },
     "base.json: ItemSet holds id 0 twice"},
    {"id outside ItemSet",
     [](StageDataSO& s) { s.Config.TrayData[1].RowSkewerDatas[1].SkewerDatas[2].ID = 9; },
     "base.json: tray 1, row 1, slot 2: id 9 is not in ItemSet"},
    {"row narrower than the tray",
     [](StageDataSO& s) { s.Config.TrayData[2].RowSkewerDatas[0].SkewerDatas.pop_back(); },
     "base.json: tray 2, row 0: row has 1 entries, the tray has 2 slots"},
    {"skewer past the last slot",
     [](StageDataSO& s) {
         s.Config.TrayData[2].RowSkewerDatas[0].SkewerDatas.push_back({1, false});
     },
     "base.json: tray 2, row 0, slot 2: id 1 lies beyond the tray's 2 slots and is never shown"},
    {"count not a multiple of three",
     [](StageDataSO& s) { s.Config.TrayData[1].RowSkewerDatas[0].SkewerDatas[1].ID = 1; },
     "base.json: id 1 occurs 4 times on spawned trays, not a multiple of 3"},
    {"skewers on an advert tray's first row",
     [](StageDataSO& s) { s.Config.TrayData[0].IsAds = true; },
     "base.json: tray 0, row 0, slot 0: id 0 in the first row of an advert-lid tray is never "
     "shown"},
    {"lock kind not in ItemSet", [](StageDataSO& s) { s.Config.TrayData[1].BlockSkewerId = 7; },
     "base.json: tray 1: lock id 7 is not in ItemSet"},
    {"lock kind only on the locked tray",
     [](StageDataSO& s) {
         // The layout is rebuilt with three of each id, so the multiple-of-three rule still holds.
         // The three of id 0 now sit on the tray that id 0 locks, which leaves 0 outside. The next
         // case keeps the sound layout, where tray 1 holds one of them and 2 remain outside.
         s.Config.TrayData[0] = Triple({"bb.", "..."});
         s.Config.TrayData[1] = Triple({"aaa", "b.."}, 0);
     },
     "base.json: tray 1: lock id 0 has only 0 skewers outside this tray"},
    {"lock kind with two skewers outside its tray",
     [](StageDataSO& s) { s.Config.TrayData[1].BlockSkewerId = 0; },
     "base.json: tray 1: lock id 0 has only 2 skewers outside this tray"},
    {"advert tray with a lock",
     [](StageDataSO& s) {
         // Tray 2 is empty and id 1 has three skewers on tray 0, so neither the hidden first row
         // nor the lock count is at fault, just the pairing of lid and lock.
         s.Config.TrayData[2].IsAds = true;
         s.Config.TrayData[2].BlockSkewerId = 1;
     },
     "base.json: tray 2: an advert-lid tray cannot also be skewer-locked"},
    {"countdown under a second",
     [](StageDataSO& s) {
         s.Config.LimitData = {LimitType::Time, 0.5f};
     },
     "base.json: the countdown of 0.5 s is under one second"},
    {"orders on without orders", [](StageDataSO& s) { s.Config.ShipperData.Active = true; },
     "base.json: customer orders are on but no order is listed"},
    {"order larger than the level",
     [](StageDataSO& s) {
         // The 5 is the number of kinds the order wants, while the sound stage has ids 0 and 1.
         s.Config.ShipperData = {true, 30, {{5, 60, ItemShipperOption::Random}}};
     },
     "base.json: order 0 asks for 5 kinds; the level has 2"},
    {"nothing spawned",
     [](StageDataSO& s) {
         for (auto& tray : s.Config.TrayData) tray.Disable = true;
     },
     "base.json: the level has no skewer on a spawned tray"},
};

}  // namespace

TEST(StageInvariants, SoundLevelPasses) {
    EXPECT_TRUE(CheckStageInvariants(SoundStage(), "base.json").empty());
}

TEST(StageInvariants, EachBrokenRuleIsNamedWithItsPlace) {
    for (const auto& c : CASES) {
        // A fresh stage per case keeps one change from leaking into the next.
        auto stage = SoundStage();
        c.breakIt(stage);
        const auto issues = CheckStageInvariants(stage, "base.json");
        ASSERT_FALSE(issues.empty()) << c.name;
        EXPECT_EQ(issues[0].ToString(), c.expected) << c.name;
    }
}

TEST(StageInvariants, ItemTableMustHoldEveryKind) {
    ItemDataSO items;
    // The table lists id 0 alone, so id 1 is the single issue. The item table is an optional last
    // argument, and the other tests leave it out.
    items.ItemConfigs = {{0, "kind_00.svg"}};
    const auto issues = CheckStageInvariants(SoundStage(), "base.json", &items);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].ToString(), "base.json: ItemSet id 1 has no picture in the item table");
}

TEST(StageInvariants, RowsOfThreeAlikeOnMergingTraysAreFound) {
    // The last three trays are near misses: rows of one or two skewers, and "cbc", which is full
    // but mixed.
    auto stage = Stage({Triple({"aaa", "ab."}),         // in front from the start
                        Triple({"ab.", "bbb", "..."}),  // comes forward later
                        Triple({"aab", "ccc"}, 0),      // locked: comes forward when it opens
                        Double({"cc", "bb"}), Single({"c"}), Triple({"aa.", "cbc"})});
    // This tray holds a full row of one kind, yet it is missing from the expected list because a
    // disabled tray is not spawned.
    auto disabled = Triple({"ccc"});
    disabled.Disable = true;
    stage.Config.TrayData.push_back(disabled);
    std::vector<std::string> found;
    for (const auto& row : RowsOfThreeAlike(stage.Config, "base.json"))
        found.push_back(row.ToString());
    EXPECT_EQ(found,
              (std::vector<std::string>{
                  "base.json: tray 0, row 0: three of id 0 in one row wait for a lift to merge",
                  "base.json: tray 1, row 1: three of id 1 in one row wait for a lift to merge",
                  "base.json: tray 2, row 1: three of id 2 in one row wait for a lift to merge",
              }));
}
