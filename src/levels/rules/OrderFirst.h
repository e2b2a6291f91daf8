#pragma once

#include <optional>
#include <vector>

#include "levels/rules/BoardAction.h"
#include "levels/rules/BoardLayout.h"
#include "levels/rules/BoardState.h"
#include "levels/rules/StageSolver.h"

// Plans that serve a customer first: merge every ordered kind as soon as the board allows,
// then clear the rest. Kinds are the layout's dense kinds.
namespace OrderFirst {

// Skewers of each kind still on the board: in tray slots and in the rows still to come.
std::vector<int> KindCounts(const BoardLayout& layout, const BoardState& state);

// True once every kind of `order` has merged at least once since `counts` were taken.
bool Served(const BoardLayout& layout, const BoardState& state, const std::vector<int>& counts,
            const std::vector<int>& order);

// A plan from `start` that serves `order` first and then clears the board; nothing when the
// search finds none within its effort (the caller keeps its plan). The way to the order is
// searched with at most SERVE_STATES states: a customer's few kinds are near or not worth it.
inline constexpr size_t SERVE_STATES = 100'000;
// Moves an ordered kind still to merge counts for in the search's estimate.
inline constexpr int KIND_WEIGHT = 6;
std::optional<std::vector<BoardAction>> Plan(const BoardLayout& layout, const BoardState& start,
                                             const std::vector<int>& order,
                                             StageSolver::Options options);

}  // namespace OrderFirst
