/*
 * Checks the planner that merges the kinds of an order before the rest. OrderFirst::Plan returns
 * board actions, and the tests replay them through BoardRules from the initial state, so a plan is
 * judged by what it does to the board. KindCounts, taken before and after, shows which kinds have
 * merged, and Served uses the same counts to tell whether an order is done.
 */
#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "levels/rules/BoardRules.h"
#include "levels/rules/OrderFirst.h"

using namespace fixtures;

namespace {

BoardLayout Layout(std::vector<TrayData> trays) {
    return BoardLayout::FromStage(Stage(std::move(trays)).Config).Value();
}

// The planner takes the layout's own kind numbers, from 0 to KindCount() - 1, and not the item ids
// of the level. Gives -1 for an id that is not on the board.
int DenseKind(const BoardLayout& layout, int id) {
    for (int k = 0; k < layout.KindCount(); ++k)
        if (layout.KindId(k) == id) return k;
    return -1;
}

// Plays the plan and returns the kinds in the order they merged; fails on an illegal move.
std::vector<int> MergeOrder(const BoardLayout& layout, const std::vector<BoardAction>& plan,
                            bool& won) {
    const BoardRules rules(layout);
    BoardState state = BoardState::Initial(layout);
    std::vector<int> merged;
    for (const BoardAction& action : plan) {
        EXPECT_TRUE(rules.IsLegal(state, action)) << action.Describe(layout);
        // Merges are read from the change in counts, as three skewers vanish at a time: a count
        // going from 3 to 0 adds its kind once, and an action without a merge adds nothing.
        const auto before = OrderFirst::KindCounts(layout, state);
        state = rules.Apply(state, action);
        const auto after = OrderFirst::KindCounts(layout, state);
        for (size_t k = 0; k < after.size(); ++k)
            for (int m = 0; m < (before[k] - after[k]) / 3; ++m) merged.push_back(int(k));
    }
    won = rules.IsWon(state);
    return merged;
}

// Either kind can go first in a shortest plan; served first, b merges with the first move,
// and the plan still clears the board.
TEST(OrderFirst, MergesTheOrderedKindsFirstAndStillWins) {
    const auto layout =
        Layout({Triple({"aa."}), Triple({"a.."}), Triple({"bb."}), Triple({"b.."})});
    for (int id : {0, 1}) {
        const int kind = DenseKind(layout, id);
        const auto plan =
            OrderFirst::Plan(layout, BoardState::Initial(layout), {kind}, StageSolver::Options{});
        ASSERT_TRUE(plan.has_value()) << id;
        bool won = false;
        // Only the first action, which must already complete the ordered kind. The full plan is
        // replayed from the start afterwards to see it win.
        const std::vector<BoardAction> first(plan->begin(), plan->begin() + 1);
        EXPECT_EQ(MergeOrder(layout, first, won), std::vector<int>{kind}) << id;
        MergeOrder(layout, *plan, won);
        EXPECT_TRUE(won) << id;
    }
}

TEST(OrderFirst, ServedOnlyOnceEveryOrderedKindHasMerged) {
    const auto layout = Layout({Triple({"aaa"}), Triple({"bb."}), Triple({"b.."})});
    const BoardState start = BoardState::Initial(layout);
    const auto counts = OrderFirst::KindCounts(layout, start);
    const int a = DenseKind(layout, 0), b = DenseKind(layout, 1);
    // The counts have not dropped yet, so a full tray of three alike does not serve the order by
    // itself.
    EXPECT_FALSE(OrderFirst::Served(layout, start, counts, {a}));
    const BoardRules rules(layout);
    std::vector<BoardAction> actions;
    rules.LegalActions(start, false, actions);
    // Stays equal to the start if no redrop on tray 0 is legal, and the next check would then
    // fail.
    BoardState mergedA = start;
    for (const BoardAction& action : actions)
        if (action.Type == BoardAction::Kind::Redrop && action.From == 0)
            mergedA = rules.Apply(start, action);
    EXPECT_TRUE(OrderFirst::Served(layout, mergedA, counts, {a}));
    // The b skewers have not moved, and one kind still waiting keeps the whole order open.
    EXPECT_FALSE(OrderFirst::Served(layout, mergedA, counts, {a, b}));
}

}  // namespace
