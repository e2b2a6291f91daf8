/*
 * Plays the puzzle on a board state: it lists the actions a state allows, applies one to a copy,
 * and measures how far the result is from a win. A move runs its follow-ups in a fixed order: rows
 * come forward on empty trays, then the tray that took the skewer merges if it can, which may
 * unlock others. The layout is only read here, while slots, rows, locks and lids change in the
 * state passed in.
 */
#include "board/rules/BoardRules.h"

#include <algorithm>

bool BoardRules::CanGive(const BoardState& state, int t) const {
    return !state.IsLocked(t) && !state.IsAds(t) && state.Filled(t) > 0;
}

bool BoardRules::CanTake(const BoardState& state, int t) const {
    return !state.IsLocked(t) && !state.IsAds(t) && state.Filled(t) < _layout.Trays()[t].Slots;
}

bool BoardRules::IsMergeable(const BoardState& state, int t) const {
    const auto& tray = _layout.Trays()[t];
    if (!tray.CanMerge() || state.IsLocked(t) || state.IsAds(t)) return false;
    // Only the first and last slots are compared, which relies on slots being sorted by kind: 2,
    // 5, 2 would pass, while the sorted 2, 2, 5 fails.
    return state.Filled(t) == tray.Slots && state.Slot(t, 0) == state.Slot(t, tray.Slots - 1);
}

bool BoardRules::IsPending(const BoardState& state, int t) const {
    return !state.IsLocked(t) && state.Filled(t) == 0 &&
           state.Row(t) + 1 < static_cast<int>(_layout.Trays()[t].Rows.size());
}

void BoardRules::NextRow(BoardState& state, int t) const {
    const auto& rows = _layout.Trays()[t].Rows;
    // Empty rows are skipped; a tray whose rows are used up stays empty.
    while (state.Row(t) + 1 < static_cast<int>(rows.size())) {
        // With row 0 current, row 1 all negative and row 2 holding skewers, the loop passes over
        // row 1 and stops with row 2 current.
        state.SetRow(t, state.Row(t) + 1);
        for (int8_t kind : rows[state.Row(t)])
            if (kind >= 0) state.AddSkewer(t, kind);
        if (state.Filled(t) > 0) return;
    }
}

void BoardRules::ReleaseAll(BoardState& state) const {
    // Every release brings rows forward on open trays whose slots are all empty, advert-lid
    // trays included: their lid hides the slots but not the rows.
    for (int t = 0; t < state.TrayCount(); ++t)
        if (!state.IsLocked(t) && state.Filled(t) == 0) NextRow(state, t);
}

void BoardRules::Merge(BoardState& state, int t) const {
    // The kind is read before the slots are cleared because it also picks the locks to open. A row
    // that comes forward full of one kind is not merged here; it waits for a Redrop.
    const int kind = state.Slot(t, 0);
    state.ClearSlots(t);
    NextRow(state, t);
    for (int u = 0; u < state.TrayCount(); ++u) {
        if (!state.IsLocked(u) || _layout.Trays()[u].LockKind != kind) continue;
        state.SetLocked(u, false);
        NextRow(state, u);
    }
}

void BoardRules::LegalActions(const BoardState& state, bool allowLids,
                              std::vector<BoardAction>& out) const {
    out.clear();
    const int count = state.TrayCount();
    for (int from = 0; from < count; ++from) {
        if (!CanGive(state, from)) continue;
        for (int i = 0; i < state.Filled(from); ++i) {
            const int kind = state.Slot(from, i);
            // Equal neighbours give one move per target: slots 2, 2, 5 offer kinds 2 and 5 once
            // each.
            if (i > 0 && state.Slot(from, i - 1) == kind) continue;
            for (int to = 0; to < count; ++to)
                if (to != from && CanTake(state, to))
                    out.push_back({BoardAction::Kind::Move, static_cast<int8_t>(from),
                                   static_cast<int8_t>(to), static_cast<int8_t>(kind)});
        }
    }
    bool pending = false;
    for (int t = 0; t < count; ++t) {
        if (IsMergeable(state, t))
            out.push_back({BoardAction::Kind::Redrop, static_cast<int8_t>(t),
                           static_cast<int8_t>(t), static_cast<int8_t>(state.Slot(t, 0))});
        if (allowLids && state.IsAds(t))
            out.push_back({BoardAction::Kind::OpenLid, static_cast<int8_t>(t), -1, -1});
        pending = pending || IsPending(state, t);
    }
    // One Release serves all waiting trays, since applying it brings rows forward on each of them.
    if (pending) out.push_back({BoardAction::Kind::Release, -1, -1, -1});
}

bool BoardRules::IsLegal(const BoardState& state, const BoardAction& action) const {
    std::vector<BoardAction> actions;
    LegalActions(state, true, actions);
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

// Works on its own copy and does not check that the action is legal; IsLegal does that.
BoardState BoardRules::Apply(BoardState state, const BoardAction& action) const {
    switch (action.Type) {
        case BoardAction::Kind::Move:
            state.RemoveSkewer(action.From, action.Skewer);
            state.AddSkewer(action.To, action.Skewer);
            // The release comes first; the merge empties the tray a moment later.
            ReleaseAll(state);
            if (IsMergeable(state, action.To)) Merge(state, action.To);
            break;
        case BoardAction::Kind::Redrop:
            ReleaseAll(state);
            if (IsMergeable(state, action.From)) Merge(state, action.From);
            break;
        case BoardAction::Kind::Release:
            ReleaseAll(state);
            break;
        case BoardAction::Kind::OpenLid:
            state.SetAds(action.From, false);
            break;
    }
    return state;
}

int BoardRules::Remaining(const BoardState& state) const {
    int remaining = _layout.LostSkewers();
    // Row + 1 is where the rows behind the current one begin; the current row's skewers are
    // counted by Filled. Locked and lidded trays count too.
    for (int t = 0; t < state.TrayCount(); ++t)
        remaining += state.Filled(t) + _layout.Trays()[t].SuffixSkewers[state.Row(t) + 1];
    return remaining;
}

// The larger of the two counts is used, not their sum, because one move can both take a skewer off
// a row and complete a merge. With 9 skewers, moves of 2 and one closed lid over skewers, the
// bound is 1 + max(2, 9 / 3) = 4.
int BoardRules::LowerBound(const BoardState& state) const {
    int moves = 0;
    int lids = 0;
    int skewers = 0;
    for (int t = 0; t < state.TrayCount(); ++t) {
        const auto& tray = _layout.Trays()[t];
        const int next = state.Row(t) + 1;
        int8_t slots[3];
        for (int i = 0; i < 3; ++i) slots[i] = static_cast<int8_t>(state.Slot(t, i));
        moves += BoardLayout::RowCost(slots, tray.Slots, tray.CanMerge()) + tray.SuffixCost[next];
        moves += (BoardLayout::IsFullOfOneKind(slots, tray.Slots, tray.CanMerge()) ? 1 : 0) +
                 tray.SuffixFull[next];
        const int held = state.Filled(t) + tray.SuffixSkewers[next];
        skewers += held;
        if (state.IsAds(t) && held > 0) ++lids;
    }
    // Each move takes one skewer off a row it cannot merge with, and three of a kind that
    // arrive together still need a lift; every merge needs a drop; closed lids over skewers a
    // tap each.
    return lids + std::max(moves, skewers / 3);
}
