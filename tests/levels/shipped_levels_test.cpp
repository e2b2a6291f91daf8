/*
 * Reads the game's own stage file and checks both lists in it: their sizes, the opening stages
 * they share, the stage invariants, and that stages from index 3 on cannot be won at one move per
 * merge.
 */
#include <gtest/gtest.h>

#include "levels/records/StageContainerSO.h"
#include "levels/records/StageInvariants.h"
#include "levels/rules/BoardLayout.h"
#include "levels/rules/StageSolver.h"

namespace {

const StageContainerSO& Shipped() {
    // Parsed on the first call and then shared, so the tests here see one container.
    static const StageContainerSO container =
        StageContainerSO::Load(EMBER_ASSET_DIR "/data/StageContainerSO.json").Value();
    return container;
}

}  // namespace

TEST(ShippedLevels, BothListsHoldAHundredLevelsAndShareTheTeachingOnes) {
    ASSERT_TRUE(StageContainerSO::Load(EMBER_ASSET_DIR "/data/StageContainerSO.json"));
    const auto& first = Shipped().allStages;
    const auto& second = Shipped().allStages2;
    ASSERT_GE(first.size(), 100u);
    ASSERT_GE(second.size(), 100u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(first[i].Config, second[i].Config) << i;
    EXPECT_NE(first[3].Config, second[3].Config);
}

TEST(ShippedLevels, PastTheThirdEveryLevelNeedsMoreThanOneMovePerMerge) {
    for (const auto* list : {&Shipped().allStages, &Shipped().allStages2}) {
        for (size_t i = 3; i < list->size(); ++i) {
            const auto& stage = (*list)[i];
            EXPECT_TRUE(CheckStageInvariants(stage, stage.Name()).empty()) << stage.Name();
            const auto layout = BoardLayout::FromStage(stage.Config).Value();
            // A merge takes three skewers, so a third of the total is the merge count: 18 skewers
            // give a limit of 6 moves, and a stage winnable in 6 would fail.
            EXPECT_EQ(StageSolver::PlanWithin(layout, layout.TotalSkewers() / 3, true),
                      StageSolver::Status::Unwinnable)
                << stage.Name();
        }
    }
}

TEST(ShippedLevels, FirstLevelTeachesTheMoveWithoutATimer) {
    const auto& first = Shipped().allStages2[0].Config;
    EXPECT_EQ(first.LimitData.Type, LimitType::Move);
    EXPECT_LE(first.TrayData.size(), 3u);
}
