/*
 * Builds a plan from two searches run one after the other: the first stops as soon as the order is
 * served, the second starts from the board that leaves and clears it. Progress on the order is
 * read by comparing skewer counts with those taken at the start, so no merge history is needed.
 */
#include "levels/rules/OrderFirst.h"

#include <algorithm>

#include "levels/rules/BoardRules.h"

namespace OrderFirst {

std::vector<int> KindCounts(const BoardLayout& layout, const BoardState& state) {
    std::vector<int> counts(layout.KindCount(), 0);
    for (int t = 0; t < state.TrayCount(); ++t) {
        for (int i = 0; i < state.Filled(t); ++i) ++counts[state.Slot(t, i)];
        const auto& rows = layout.Trays()[t].Rows;
        // The row at Row(t) already stands in the slots counted above, so counting starts one
        // deeper; negative entries are gaps.
        for (int r = std::max(0, state.Row(t) + 1); r < static_cast<int>(rows.size()); ++r)
            for (int kind : rows[r])
                if (kind >= 0) ++counts[kind];
    }
    return counts;
}

bool Served(const BoardLayout& layout, const BoardState& state, const std::vector<int>& counts,
            const std::vector<int>& order) {
    const std::vector<int> now = KindCounts(layout, state);
    // A merge removes three of a kind, so a count of 6 must fall to 3 or less. A kind listed twice
    // is served by one merge, and an empty order is served at once.
    return std::all_of(order.begin(), order.end(), [&](int kind) {
        return kind >= 0 && kind < static_cast<int>(now.size()) && now[kind] <= counts[kind] - 3;
    });
}

std::optional<std::vector<BoardAction>> Plan(const BoardLayout& layout, const BoardState& start,
                                             const std::vector<int>& order,
                                             StageSolver::Options options) {
    const std::vector<int> counts = KindCounts(layout, start);
    // The first search runs under tighter limits, so the caller's are kept for the second.
    const size_t restStates = options.MaxStates, restExact = options.ExactStates;
    options.MaxStates = std::min(options.MaxStates, SERVE_STATES);
    options.ExactStates = std::min(options.ExactStates, options.MaxStates);
    options.Start = &start;
    // The goal and the estimate hold references to locals, so both must be used before this call
    // returns.
    options.Goal = [&](const BoardState& state) { return Served(layout, state, counts, order); };
    // Toward the win, and much more toward each ordered kind still to merge: the plan is
    // short, not proven shortest.
    options.GoalBound = [&](const BoardState& state, int winBound) {
        const std::vector<int> now = KindCounts(layout, state);
        int left = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            const auto seen = order.begin() + static_cast<std::ptrdiff_t>(i);
            // A repeated kind counts once, matching Served: order 3, 3, 5 starts with two kinds
            // left, adding 12 to the win bound.
            if (std::find(order.begin(), seen, order[i]) != seen) continue;
            if (now[order[i]] > counts[order[i]] - 3) ++left;
        }
        return winBound + KIND_WEIGHT * left;
    };
    const StageSolver::Result serve = StageSolver::Solve(layout, options);
    // A best-effort path that does not serve the order is refused here; only the second search may
    // end partway.
    if (serve.Outcome != StageSolver::Status::Winnable) return std::nullopt;
    const BoardRules rules(layout);
    // Replaying the first plan gives the exact board the second must start from, so the two join
    // without a gap.
    BoardState served = start;
    for (const BoardAction& action : serve.Plan) served = rules.Apply(served, action);
    // Without a goal the solver goes back to looking for a won board.
    options.Goal = nullptr;
    options.GoalBound = nullptr;
    options.MaxStates = restStates;
    options.ExactStates = restExact;
    options.Start = &served;
    const StageSolver::Result rest = StageSolver::Solve(layout, options);
    // A best-effort search may hand back a way forward instead of a whole plan.
    const bool partial = options.BestEffort && !rest.Plan.empty();
    if (rest.Outcome != StageSolver::Status::Winnable && !partial) return std::nullopt;
    std::vector<BoardAction> plan = serve.Plan;
    plan.insert(plan.end(), rest.Plan.begin(), rest.Plan.end());
    return plan;
}

}  // namespace OrderFirst
