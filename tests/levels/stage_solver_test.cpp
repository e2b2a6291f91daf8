/*
 * Runs StageSolver on small hand-drawn boards and checks its verdict, the length of its plan and
 * what its options change. A returned plan is not taken on trust: it is replayed action by action
 * through BoardRules from the initial state. The boards are small enough to work out by hand,
 * which is where the expected move counts and deadlocks can be checked.
 */
#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "levels/rules/BoardRules.h"
#include "levels/rules/StageSolver.h"

using namespace fixtures;

namespace {

BoardLayout Layout(std::vector<TrayData> trays) {
    return BoardLayout::FromStage(Stage(std::move(trays)).Config).Value();
}

// Plays the plan through the rules: every action legal, the board won at the end.
void ExpectPlanWins(const BoardLayout& layout, const StageSolver::Result& result) {
    const BoardRules rules(layout);
    BoardState state = BoardState::Initial(layout);
    for (const auto& action : result.Plan) {
        // A fatal failure here leaves this helper alone; the calling test carries on with its next
        // check.
        ASSERT_TRUE(rules.IsLegal(state, action)) << action.Describe(layout);
        state = rules.Apply(state, action);
    }
    EXPECT_TRUE(rules.IsWon(state));
}

}  // namespace

TEST(StageSolver, FindsAShortestPlan) {
    struct Case {
        const char* name;
        std::vector<TrayData> trays;
        size_t moves;
    };
    // In "two placements" the a goes from the second tray to the first and merges, then the b
    // fills the slot it left: 2 moves. In the last case the a joins the pair, and the row of b
    // that comes forward still needs a lift to merge, which is the second move.
    const Case cases[] = {
        {"one placement", {Triple({"aa."}), Triple({"a.."})}, 1},
        {"two placements", {Triple({"aa."}), Triple({"bba"}), Triple({"b.."})}, 2},
        // b must wait on the buffer while the a's gather.
        {"buffer detour", {Triple({"ab.", "..."}), Triple({"aab"}), Double({"b."})}, 3},
        {"row behind", {Triple({"ab.", "ab."}), Triple({"ab.", "..."}), Double({".."})}, 5},
        {"lift of a row of three", {Triple({"a..", "bbb"}), Triple({"aa."})}, 2},
    };
    for (const auto& c : cases) {
        const auto layout = Layout(c.trays);
        const auto result = StageSolver::Solve(layout);
        ASSERT_EQ(result.Outcome, StageSolver::Status::Winnable) << c.name;
        // The flag is the solver's own claim that no shorter plan exists; the next check holds
        // that claim against the known count.
        EXPECT_TRUE(result.Shortest) << c.name;
        EXPECT_EQ(result.Plan.size(), c.moves) << c.name;
        ExpectPlanWins(layout, result);
    }
}

TEST(StageSolver, ProvesDeadlockedLevelsUnwinnable) {
    struct Case {
        const char* name;
        std::vector<TrayData> trays;
    };
    // In the first case the six slots are full, so a lifted skewer has nowhere else to go. In the
    // second the lock asks for id 1 while one of the three b's sits on the locked tray itself,
    // leaving 2 outside. In the fourth the three a's lie in the first row under a lid, which is
    // not shown.
    const Case cases[] = {
        {"no free slot", {Triple({"aab"}), Triple({"bba"})}},
        {"lock waits on its own tray", {Triple({"aab"}, 1), Triple({"ab."}), Triple({"b.."})}},
        {"only a buffer to sort on",
         {Triple({"abc"}), Double({"ab"}), Triple({"ccb"}), Single({"a"})}},
        {"first row under a lid", {AdTray(TrayType::Triple, {"aaa"}), Triple({"..."})}},
        // Rows wait behind empty slots, but with nothing to lift nothing can be released.
        {"no skewer to lift", {Triple({"...", "aaa"}), Triple({"..."})}},
    };
    for (const auto& c : cases) {
        const auto result = StageSolver::Solve(Layout(c.trays));
        EXPECT_EQ(result.Outcome, StageSolver::Status::Unwinnable) << c.name;
        EXPECT_TRUE(result.Plan.empty()) << c.name;
    }
}

TEST(StageSolver, AdvertLidsAreOpenedOnlyWhenAllowed) {
    // The only free space is under the lid.
    const auto layout =
        Layout({Triple({"aab"}), Triple({"bba"}), AdTray(TrayType::Double, {".."})});
    // Default options permit opening lids. The two open trays fill their six slots, so a winning
    // plan has to use the lid.
    const auto open = StageSolver::Solve(layout);
    ASSERT_EQ(open.Outcome, StageSolver::Status::Winnable);
    EXPECT_TRUE(open.UsesLid());
    ExpectPlanWins(layout, open);
    StageSolver::Options shut;
    // With lids kept shut the same board has no free slot left, so the verdict turns from winnable
    // to unwinnable.
    shut.AllowLids = false;
    EXPECT_EQ(StageSolver::Solve(layout, shut).Outcome, StageSolver::Status::Unwinnable);
}

TEST(StageSolver, WeightedSearchStillReturnsAWorkingPlan) {
    const auto layout = Layout(
        {Triple({"abc", "cab"}), Triple({"bca", "..."}), Triple({"...", "..."}), Double({".."})});
    StageSolver::Options options;
    // One exact state is too few to finish this board, so the solver goes on with its weighted
    // search and may no longer claim the plan is shortest.
    options.ExactStates = 1;
    const auto result = StageSolver::Solve(layout, options);
    ASSERT_EQ(result.Outcome, StageSolver::Status::Winnable);
    EXPECT_FALSE(result.Shortest);
    ExpectPlanWins(layout, result);
    // The solve with default options sets the floor: the weighted plan may be as long or longer,
    // but not shorter.
    EXPECT_GE(result.Plan.size(), StageSolver::Solve(layout).Plan.size());
}

TEST(StageSolver, BestEffortLeadsTowardTheGoalWhenTheSearchRunsOut) {
    const auto layout = Layout({Triple({"abc", "cab", "bca"}), Triple({"bca", "abc"}),
                                Triple({"...", "..."}), Double({".."})});
    StageSolver::Options options;
    // Forty states are too few to settle this board either way, hence Undecided rather than
    // Unwinnable.
    options.MaxStates = 40;
    options.ExactStates = 10;
    const auto plain = StageSolver::Solve(layout, options);
    ASSERT_EQ(plain.Outcome, StageSolver::Status::Undecided);
    // Without BestEffort, an undecided search hands back no partial plan.
    EXPECT_TRUE(plain.Plan.empty());

    options.BestEffort = true;
    const auto partial = StageSolver::Solve(layout, options);
    ASSERT_EQ(partial.Outcome, StageSolver::Status::Undecided);
    ASSERT_FALSE(partial.Plan.empty());
    const BoardRules rules(layout);
    BoardState state = BoardState::Initial(layout);
    for (const auto& action : partial.Plan) {
        ASSERT_TRUE(rules.IsLegal(state, action)) << action.Describe(layout);
        state = rules.Apply(state, action);
    }
    // The partial plan need not win, but it has to make progress: the bound after its last action
    // must be below the bound at the start.
    EXPECT_LT(rules.LowerBound(state), rules.LowerBound(BoardState::Initial(layout)));
}

TEST(StageSolver, PlanWithinTellsDirectPlacementsFromRealPuzzles) {
    // Two merges are reachable in two placements here, so a limit of 2 succeeds. The detour board
    // below also has two merges but needs 3 moves, so under the same limit it counts as unwinnable
    // although a longer plan wins it.
    const auto direct = Layout({Triple({"aa."}), Triple({"bba"}), Triple({"b.."})});
    EXPECT_EQ(StageSolver::PlanWithin(direct, 2, true), StageSolver::Status::Winnable);
    const auto detour = Layout({Triple({"ab.", "..."}), Triple({"aab"}), Double({"b."})});
    EXPECT_EQ(StageSolver::PlanWithin(detour, 2, true), StageSolver::Status::Unwinnable);
}

TEST(StageSolver, PlansKeepLidsShutUnlessALidPlanIsShorterOrTheOnlyOne) {
    struct Case {
        const char* name;
        std::vector<TrayData> trays;
        // The flags describe two results: shutWins whether a plan without lids wins,
        // shorterWithLid whether a lid plan is reported. The second is also true when the lid plan
        // is the sole winner.
        bool shutWins;
        bool shorterWithLid;
    };
    const Case cases[] = {
        {"lid not needed",
         {Triple({"aa."}), Triple({"a.."}), AdTray(TrayType::Double, {".."})},
         true,
         false},
        {"only the lid frees space",
         {Triple({"aab"}), Triple({"bba"}), AdTray(TrayType::Double, {".."})},
         false,
         true},
        {"the lid saves a move",
         {Triple({"ddd", ".bc"}), Triple({"c..", "bca"}), Single({"b"}), Double({"aa"}),
          AdTray(TrayType::Double, {".."})},
         true,
         true},
    };
    for (const auto& c : cases) {
        const auto layout = Layout(c.trays);
        const auto plans = StageSolver::SolvePreferringShutLids(layout);
        EXPECT_EQ(plans.Shut.Outcome == StageSolver::Status::Winnable, c.shutWins) << c.name;
        EXPECT_FALSE(plans.Shut.UsesLid()) << c.name;
        // A lid plan that brings no gain is not reported: the first case has a lidded tray, yet no
        // winning Lid result is expected.
        EXPECT_EQ(plans.Lid.Outcome == StageSolver::Status::Winnable, c.shorterWithLid) << c.name;
        if (c.shorterWithLid) {
            EXPECT_TRUE(plans.Lid.UsesLid()) << c.name;
            ExpectPlanWins(layout, plans.Lid);
            // Lengths can be compared just where both plans win.
            if (c.shutWins) {
                EXPECT_LT(plans.Lid.Plan.size(), plans.Shut.Plan.size()) << c.name;
            }
        }
        EXPECT_EQ(plans.NeedsLid(), !c.shutWins) << c.name;
        ExpectPlanWins(layout, plans.Preferred());
    }
}

TEST(StageSolver, PlanStepsNameTraysAsTheGameDoes) {
    auto stage = Stage({Triple({"aa."}), Triple({"bbb"}), Triple({"a.."})});
    // Disabling the middle tray makes the two numberings differ; were it spawned, the third tray
    // would have index 2 in both.
    stage.Config.TrayData[1].Disable = true;
    const auto layout = BoardLayout::FromStage(stage.Config).Value();
    const auto plan = StageSolver::Solve(layout);
    ASSERT_EQ(plan.Plan.size(), 1u);
    // The game spawns two trays, "Tray $0" and "Tray $1"; the second is the file's third.
    EXPECT_EQ(plan.Plan[0].Describe(layout), "move id 0 from Tray $1 (file tray 2) to Tray $0");
}
