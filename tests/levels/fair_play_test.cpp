#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "levels/rules/FairPlay.h"

using namespace fixtures;

namespace {

// Three merges in one tray's rows: the preview row holds a covered skewer, the row behind it
// is out of sight.
StageDataSO HiddenStage() {
    return Stage({Triple({"abc", "Bca", "cAb"}), Triple({"..."}), Triple({"..."}), Double({".."})});
}

}  // namespace

TEST(FairPlay, NothingHiddenPlaysTheLevelOnce) {
    auto stage = Stage({Triple({"aab", "..."}), Triple({"abb", "..."}), Double({".."})});
    const auto result = FairPlay::Measure(stage.Config);
    EXPECT_EQ(result.HiddenSkewers, 0);
    EXPECT_EQ(result.Games, 1);
    EXPECT_EQ(result.WinsInTime, 1);
    ASSERT_EQ(result.Drags.size(), 1u);
    EXPECT_DOUBLE_EQ(result.WinRate(), 1.0);
}

TEST(FairPlay, PlaysEveryArrangementOfTheHiddenSkewersAgainstTheCountdown) {
    auto stage = HiddenStage();
    // The covered skewers and the third row of the first tray are what the player cannot see.
    FairPlay::Options options;
    options.Arrangements = 12;
    const auto untimed = FairPlay::Measure(stage.Config, options);
    EXPECT_EQ(untimed.HiddenSkewers, 4);
    EXPECT_EQ(untimed.Games, 12);
    EXPECT_EQ(untimed.Wins, untimed.Games);
    EXPECT_EQ(untimed.WinsInTime, untimed.Games);
    EXPECT_TRUE(std::is_sorted(untimed.Drags.begin(), untimed.Drags.end()));

    stage.Config.LimitData = {LimitType::Time, static_cast<float>(4 * untimed.Drags.front() - 1)};
    const auto tight = FairPlay::Measure(stage.Config, options);
    EXPECT_EQ(tight.Wins, tight.Games);
    EXPECT_EQ(tight.WinsInTime, 0);
    EXPECT_EQ(tight.WinRate(), 0);
}

TEST(FairPlay, ACustomerOrderThatRunsOutLosesTheGame) {
    auto stage = HiddenStage();
    FairPlay::Options options;
    options.Arrangements = 6;
    stage.Config.ShipperData = {true, 0, {{2, 1, ItemShipperOption::Random}}};
    const auto rushed = FairPlay::Measure(stage.Config, options);
    EXPECT_EQ(rushed.OrdersMissed, rushed.Games);
    EXPECT_EQ(rushed.Wins, 0);
    stage.Config.ShipperData.ShipperDataDetails[0].Second = 600;
    const auto relaxed = FairPlay::Measure(stage.Config, options);
    EXPECT_EQ(relaxed.OrdersMissed, 0);
    EXPECT_EQ(relaxed.Wins, relaxed.Games);
}

TEST(FairPlay, PlaysOnlyArrangementsTheSolverProvesWinnable) {
    // The lock opens on a merge of `a`; two stand outside it, the third is hidden. Shuffled
    // behind the lock, it leaves a board nobody can clear: such draws are drawn again.
    auto stage = Stage({Triple({"cc.", "..c", "ab."}), Triple({"d.d", "bb."}, 0),
                        Triple({"a.d", "a.."}), Triple({"..."}), Double({".."})});
    FairPlay::Options options;
    options.Arrangements = 24;
    const auto proven = FairPlay::Measure(stage.Config, options);
    EXPECT_EQ(proven.HiddenSkewers, 4);
    EXPECT_EQ(proven.Games + proven.Unproven, 24);
    EXPECT_GE(proven.Games, 20);
    EXPECT_EQ(proven.Wins, proven.Games);

    options.Draws = 1;
    const auto once = FairPlay::Measure(stage.Config, options);
    EXPECT_GT(once.Unproven, 0);
    EXPECT_EQ(once.Games + once.Unproven, 24);
}
