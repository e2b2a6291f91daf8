/*
 * Runs LevelGenerator on fixed designs and checks the levels it returns with the solver, the fair
 * player and the row rule. A design sets the trays, kinds, merges and number of candidates; the
 * result holds the stage together with the fair games played on it. Generation has to be
 * repeatable, so the same design must give an equal config.
 */
#include <gtest/gtest.h>

#include "levels/records/ItemDataSO.h"
#include "levels/records/StageInvariants.h"
#include "levels/rules/BoardLayout.h"
#include "levels/rules/FairTimes.h"
#include "levels/rules/LevelGenerator.h"

TEST(LevelGenerator, FairChecksGiveABoardTheVisibleInfoPlayerClearsTimedByIt) {
    const auto items = ItemDataSO::Load(EMBER_ASSET_DIR "/data/ItemDataSO.json");
    ASSERT_TRUE(items);
    LevelDesign design;
    design.Id = "fair_check";
    design.Triples = 4;
    design.Doubles = 1;
    design.Kinds = 4;
    design.MinRows = 2;
    design.MaxRows = 3;
    design.Merges = 6;
    design.Covered = 0.5f;
    design.Timed = true;
    design.TargetExtraMoves = 3;
    design.MinExtraMoves = 1;
    design.Candidates = 8;
    design.FairChecks = 3;
    const auto level = LevelGenerator::Generate(design, items.Value());
    ASSERT_TRUE(level);
    const auto& config = level->Stage.Config;
    const auto layout = BoardLayout::FromStage(config);
    ASSERT_TRUE(layout);
    EXPECT_EQ(StageSolver::Solve(layout.Value()).Outcome, StageSolver::Status::Winnable);
    // Comes before the win rate, which says nothing when no game was played.
    ASSERT_GT(level->Fair.Games, 0);
    EXPECT_GE(level->Fair.WinRate(), 0.95);
    EXPECT_EQ(config.LimitData.Type, LimitType::Time);
    // The limit may be longer than the fair games ask for, but not shorter.
    EXPECT_GE(config.LimitData.LimitValue, FairTimes::Countdown(level->Fair));
    // The same recipe gives the same level.
    const auto again = LevelGenerator::Generate(design, items.Value());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Stage.Config, config);
}

// Three kinds on nearly full rows: many candidates would put three alike in a row.
TEST(LevelGenerator, NoRowHoldsThreeAlike) {
    const auto items = ItemDataSO::Load(EMBER_ASSET_DIR "/data/ItemDataSO.json");
    ASSERT_TRUE(items);
    LevelDesign design;
    design.Id = "alike";
    // Three triples with two rows have 18 slots, and five merges need 15 skewers, which leaves
    // three free.
    design.Triples = 3;
    design.Kinds = 3;
    design.MinRows = 2;
    design.MaxRows = 2;
    design.Merges = 5;
    design.TargetExtraMoves = 2;
    design.Candidates = 10;
    // One seed could miss the bad rows by luck, so twelve are tried.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        design.Seed = seed;
        const auto level = LevelGenerator::Generate(design, items.Value());
        ASSERT_TRUE(level) << "seed " << seed;
        EXPECT_TRUE(RowsOfThreeAlike(level->Stage.Config, design.Id).empty()) << "seed " << seed;
    }
}
