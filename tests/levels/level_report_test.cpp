#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "levels/rules/LevelReport.h"

using namespace fixtures;

namespace {

FairPlay::Options FewGames() {
    FairPlay::Options options;
    options.Arrangements = 4;
    return options;
}

}  // namespace

TEST(LevelReport, DirectPlacementsMakeAnEasyForgivingLevel) {
    auto stage = Stage({Triple({"aa."}), Triple({"abb"}), Triple({"b.."})});
    const auto report = LevelReport::Make(stage.Config, FewGames());
    EXPECT_EQ(report.Merges, 2);
    EXPECT_EQ(report.Drags, 2);
    EXPECT_EQ(report.DeadEnds, 0);
    EXPECT_EQ(report.HiddenDepth, 0);
    EXPECT_GT(report.Branching, 0);
    EXPECT_DOUBLE_EQ(report.Score, LevelReport::DifficultyScore(2, report.Branching, 0, 0));
    EXPECT_FALSE(report.Plans.NeedsLid());
}

// Covers add one each, and every row behind the preview one more per skewer it holds.
TEST(LevelReport, HiddenDepthCountsCoversAndDeepRows) {
    auto stage =
        Stage({Triple({"abc", "Bca", "cAb"}), Triple({"..."}), Triple({"..."}), Double({".."})});
    const auto report = LevelReport::Make(stage.Config, FewGames());
    // 9 skewers: the cover in the preview row (1), the covered one behind it (1 + 1) and the
    // two uncovered ones behind it (1 each).
    EXPECT_DOUBLE_EQ(report.HiddenDepth, 5.0 / 9);
}

TEST(LevelReport, ABoosterThatShortensThePlanIsNamed) {
    // Three kinds jammed across three trays and one single buffer: forcing a merge frees them.
    auto stage = Stage({Triple({"abc"}), Triple({"bca"}), Triple({"cab"}), Single({"."})});
    const auto report = LevelReport::Make(stage.Config, FewGames());
    ASSERT_EQ(report.Plans.Preferred().Outcome, StageSolver::Status::Winnable);
    ASSERT_FALSE(report.Boosters.empty());
    for (const auto& gain : report.Boosters) EXPECT_LT(gain.Drags, report.Drags) << gain.Booster;
}

TEST(LevelReport, ALevelThatOnlyALidOpensSaysSo) {
    auto stage = Stage({Triple({"abc"}), Triple({"cab"}), Triple({"bca"}),
                        AdTray(TrayType::Triple, {"...", "..."})});
    const auto report = LevelReport::Make(stage.Config, FewGames());
    EXPECT_TRUE(report.Plans.NeedsLid());
}
