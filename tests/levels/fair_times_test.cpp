/*
 * Checks how FairTimes::Set rewrites a level's time limit and its order times from simulated fair
 * games. Both tests start from the same partly covered board, give it times that cannot stand,
 * then read the changed config together with the FairPlay::Result the call fills in.
 */
#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "levels/rules/FairTimes.h"

using namespace fixtures;

namespace {

StageDataSO HiddenStage() {
    return Stage({Triple({"abc", "Bca", "cAb"}), Triple({"..."}), Triple({"..."}), Double({".."})});
}

}  // namespace

TEST(FairTimes, CountdownsCoverEveryBoardTheFairPlayerClearsAndNoMore) {
    FairPlay::Options options;
    options.Arrangements = 6;
    // Ten seconds has to grow and 3000 has to shrink; both starts must end on the same value.
    for (float start : {10.f, 3000.f}) {
        auto stage = HiddenStage();
        stage.Config.LimitData = {LimitType::Time, start};
        FairPlay::Result fair;
        EXPECT_FALSE(FairTimes::Set(stage.Config, options, fair).empty()) << start;
        ASSERT_EQ(fair.Wins, fair.Games);
        EXPECT_EQ(fair.WinsInTime, fair.Games) << start;
        // Integer division rounds four seconds a drag plus thirty up to a ten: 10 drags give 79 /
        // 10 * 10 = 70, 11 give 80.
        EXPECT_EQ(stage.Config.LimitData.LimitValue, (4 * fair.Drags.back() + 39) / 10 * 10)
            << start;
        // Set again, nothing changes.
        EXPECT_TRUE(FairTimes::Set(stage.Config, options, fair).empty()) << start;
    }
}

TEST(FairTimes, OrdersGrowUntilNoneRunsOutOnAPlayerWhoServesItFirst) {
    auto stage = HiddenStage();
    stage.Config.ShipperData = {true, 0, {{2, 1, ItemShipperOption::Random}}};
    FairPlay::Options options;
    options.Arrangements = 4;
    options.CustomerGames = 6;
    FairPlay::Result fair;
    EXPECT_FALSE(FairTimes::Set(stage.Config, options, fair).empty());
    EXPECT_EQ(fair.OrdersMissed, 0);
    EXPECT_EQ(fair.Wins, fair.Games);
    EXPECT_GT(stage.Config.ShipperData.ShipperDataDetails[0].Second, 1);
}
