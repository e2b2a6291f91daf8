#pragma once

#include <vector>

#include "board/rules/BoardAction.h"
#include "board/rules/BoardLayout.h"
#include "board/rules/BoardState.h"

// The puzzle's rules on a board state, without animation or timing: where a skewer may go,
// merges, rows coming forward, skewer locks and advert lids.
class BoardRules {
  public:
    explicit BoardRules(const BoardLayout& layout) : _layout(layout) {}

    const BoardLayout& Layout() const { return _layout; }

    // Every action that changes the board; `allowLids` false leaves advert lids shut.
    void LegalActions(const BoardState& state, bool allowLids, std::vector<BoardAction>& out) const;
    bool IsLegal(const BoardState& state, const BoardAction& action) const;
    // The state after the action and every merge, row and lock it sets off.
    BoardState Apply(BoardState state, const BoardAction& action) const;

    // Skewers still counted by the game (slots, dishes and rows, lost ones included).
    int Remaining(const BoardState& state) const;
    bool IsWon(const BoardState& state) const { return Remaining(state) == 0; }
    // A lower bound on the actions still needed; never more than the true number.
    int LowerBound(const BoardState& state) const;

    bool CanTake(const BoardState& state, int t) const;
    bool CanGive(const BoardState& state, int t) const;
    bool IsMergeable(const BoardState& state, int t) const;

  private:
    void NextRow(BoardState& state, int t) const;
    void ReleaseAll(BoardState& state) const;
    void Merge(BoardState& state, int t) const;
    bool IsPending(const BoardState& state, int t) const;

    const BoardLayout& _layout;
};
