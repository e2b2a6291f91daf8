#pragma once

#include <cstdint>
#include <vector>

#include "levels/rules/BoardAction.h"
#include "levels/rules/BoardLayout.h"
#include "levels/rules/BoardState.h"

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

    // LowerBound is a sum over trays; a search that changes few trays per action keeps the
    // parts of the trays it did not touch.
    struct BoundParts {
        int Moves = 0;
        int Skewers = 0;
        int Saving = 0;  // skewers that may merge without moving, less lifts, best kind a row
        int Lids = 0;
        int Kinds = 0;  // kinds in use in the arrays below; entries past them are left unset
        // Plain arrays: the search adds these up for every successor, debug builds included.
        // They are sized for the most kinds a level may have and a board uses a few, so they
        // are neither cleared nor copied past `Kinds`: that was a good part of the search.
        int16_t Kind[BoardLayout::MAX_KINDS];     // skewers of each kind
        int16_t SaveOne[BoardLayout::MAX_KINDS];  // rows where one skewer of the kind may stay
        int16_t SaveTwo[BoardLayout::MAX_KINDS];  // rows where two may stay, or three to lift

        BoundParts() = default;
        BoundParts(const BoundParts& o) { *this = o; }
        BoundParts& operator=(const BoundParts& o);
        BoundParts& operator+=(const BoundParts& o);
        BoundParts& operator-=(const BoundParts& o);
        int Bound() const;

      private:
        // Counts `kinds` kinds, the new ones at zero.
        void Widen(int kinds);
    };
    BoundParts TrayBound(const BoardState& state, int t) const;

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
