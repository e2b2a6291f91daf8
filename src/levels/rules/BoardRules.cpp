/*
 * Plays the puzzle on packed states and estimates how many actions are left. LegalActions lists
 * what the player can do, and Apply carries one action out on a copy, letting ReleaseAll, Merge
 * and NextRow bring rows forward and open locks. LowerBound adds up one BoundParts per tray and
 * turns the sum into a number only at the end, because the limits per kind hold for the whole
 * board. Slots are sorted with empty ones last, and several checks here depend on that.
 */
#include "levels/rules/BoardRules.h"

#include <algorithm>

bool BoardRules::CanGive(const BoardState& state, int t) const {
    return !state.IsLocked(t) && !state.IsAds(t) && state.Filled(t) > 0;
}

bool BoardRules::CanTake(const BoardState& state, int t) const {
    return !state.IsLocked(t) && !state.IsAds(t) && state.Filled(t) < _layout.Trays()[t].Slots;
}

// Slots are sorted, so when the first and last of a full tray are equal, the one between them is
// too.
bool BoardRules::IsMergeable(const BoardState& state, int t) const {
    const auto& tray = _layout.Trays()[t];
    if (!tray.CanMerge() || state.IsLocked(t) || state.IsAds(t)) return false;
    return state.Filled(t) == tray.Slots && state.Slot(t, 0) == state.Slot(t, tray.Slots - 1);
}

// Advert trays count here, as ReleaseAll advances them as well; locked trays wait for their merge
// instead.
bool BoardRules::IsPending(const BoardState& state, int t) const {
    return !state.IsLocked(t) && state.Filled(t) == 0 &&
           state.Row(t) + 1 < static_cast<int>(_layout.Trays()[t].Rows.size());
}

// Call it only with empty slots, since it adds the new row to whatever is there. A locked tray
// stands at row -1, so its first call brings out row 0.
void BoardRules::NextRow(BoardState& state, int t) const {
    const auto& rows = _layout.Trays()[t].Rows;
    // Empty rows are skipped; a tray whose rows are used up stays empty.
    while (state.Row(t) + 1 < static_cast<int>(rows.size())) {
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
    // Read the kind before the slots are cleared; it decides below which locks open.
    const int kind = state.Slot(t, 0);
    state.ClearSlots(t);
    NextRow(state, t);
    for (int u = 0; u < state.TrayCount(); ++u) {
        if (!state.IsLocked(u) || _layout.Trays()[u].LockKind != kind) continue;
        state.SetLocked(u, false);
        // The opened tray shows its first filled row at once, without waiting for a release. If
        // that row is three of a kind it does not merge by itself: it takes a later Redrop.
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
            // Equal kinds are neighbours in sorted slots, so {5, 5, 2} yields one move of 5 and
            // one of 2 for each target tray.
            if (i > 0 && state.Slot(from, i - 1) == kind) continue;
            for (int to = 0; to < count; ++to)
                if (to != from && CanTake(state, to))
                    out.push_back({BoardAction::Kind::Move, static_cast<int8_t>(from),
                                   static_cast<int8_t>(to), static_cast<int8_t>(kind)});
        }
    }
    // A release needs a skewer in hand: with nothing to lift, nothing is released.
    bool pending = false;
    bool liftable = false;
    for (int t = 0; t < count; ++t) {
        liftable = liftable || CanGive(state, t);
        if (IsMergeable(state, t))
            out.push_back({BoardAction::Kind::Redrop, static_cast<int8_t>(t),
                           static_cast<int8_t>(t), static_cast<int8_t>(state.Slot(t, 0))});
        if (allowLids && state.IsAds(t))
            out.push_back({BoardAction::Kind::OpenLid, static_cast<int8_t>(t), -1, -1});
        pending = pending || IsPending(state, t);
    }
    if (pending && liftable) out.push_back({BoardAction::Kind::Release, -1, -1, -1});
}

// Compares whole actions, so the fields a kind does not use must be -1, and a Redrop must name the
// same tray in From and To. Lids are always allowed here.
bool BoardRules::IsLegal(const BoardState& state, const BoardAction& action) const {
    std::vector<BoardAction> actions;
    LegalActions(state, true, actions);
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

// Works on its own copy and does not check legality; callers pass an action that LegalActions
// would list.
BoardState BoardRules::Apply(BoardState state, const BoardAction& action) const {
    switch (action.Type) {
        case BoardAction::Kind::Move:
            // If this empties the source tray, the release below brings its next row forward
            // within the same action.
            state.RemoveSkewer(action.From, action.Skewer);
            state.AddSkewer(action.To, action.Skewer);
            // The release comes first; the merge empties the tray a moment later.
            ReleaseAll(state);
            if (IsMergeable(state, action.To)) Merge(state, action.To);
            break;
        case BoardAction::Kind::Redrop:
            // The full tray is not empty, so the release leaves it alone and it can still merge
            // afterwards.
            ReleaseAll(state);
            if (IsMergeable(state, action.From)) Merge(state, action.From);
            break;
        case BoardAction::Kind::Release:
            ReleaseAll(state);
            break;
        case BoardAction::Kind::OpenLid:
            // Opening a lid is no release: if the slots are empty, the next row waits for a later
            // action.
            state.SetAds(action.From, false);
            break;
    }
    return state;
}

// A locked tray is at row -1 and reads index 0, so all its rows are counted.
int BoardRules::Remaining(const BoardState& state) const {
    int remaining = _layout.LostSkewers();
    for (int t = 0; t < state.TrayCount(); ++t)
        remaining += state.Filled(t) + _layout.Trays()[t].SuffixSkewers[state.Row(t) + 1];
    return remaining;
}

// Entries past Kinds are unset and must not be read, so only the part in use is copied.
BoardRules::BoundParts& BoardRules::BoundParts::operator=(const BoundParts& o) {
    if (this == &o) return *this;
    Moves = o.Moves;
    Skewers = o.Skewers;
    Saving = o.Saving;
    Lids = o.Lids;
    Kinds = o.Kinds;
    std::copy_n(o.Kind, Kinds, Kind);
    std::copy_n(o.SaveOne, Kinds, SaveOne);
    std::copy_n(o.SaveTwo, Kinds, SaveTwo);
    return *this;
}

// New entries have to be zeroed before += or -= reads them. Kinds never shrinks here.
void BoardRules::BoundParts::Widen(int kinds) {
    for (; Kinds < kinds; ++Kinds) Kind[Kinds] = SaveOne[Kinds] = SaveTwo[Kinds] = 0;
}

BoardRules::BoundParts& BoardRules::BoundParts::operator+=(const BoundParts& o) {
    Moves += o.Moves;
    Skewers += o.Skewers;
    Saving += o.Saving;
    Lids += o.Lids;
    Widen(o.Kinds);
    for (int k = 0; k < o.Kinds; ++k) {
        Kind[k] = static_cast<int16_t>(Kind[k] + o.Kind[k]);
        SaveOne[k] = static_cast<int16_t>(SaveOne[k] + o.SaveOne[k]);
        SaveTwo[k] = static_cast<int16_t>(SaveTwo[k] + o.SaveTwo[k]);
    }
    return *this;
}

// Undoes an earlier +=. Every field is a plain sum, so a search can swap one tray's old part for
// its new one without adding up the rest.
BoardRules::BoundParts& BoardRules::BoundParts::operator-=(const BoundParts& o) {
    Moves -= o.Moves;
    Skewers -= o.Skewers;
    Saving -= o.Saving;
    Lids -= o.Lids;
    Widen(o.Kinds);
    for (int k = 0; k < o.Kinds; ++k) {
        Kind[k] = static_cast<int16_t>(Kind[k] - o.Kind[k]);
        SaveOne[k] = static_cast<int16_t>(SaveOne[k] - o.SaveOne[k]);
        SaveTwo[k] = static_cast<int16_t>(SaveTwo[k] - o.SaveTwo[k]);
    }
    return *this;
}

int BoardRules::BoundParts::Bound() const {
    // Every skewer moves at least once unless it merges in the row it sits in, and a merge
    // whose three never move still needs a lift. A row hosts one merge, so at most one kind
    // stays in it, and a kind stays in no more rows than merges it has left.
    int kindSaving = 0;
    for (int k = 0; k < Kinds; ++k) {
        // With 7 skewers of a kind, SaveTwo 1 and SaveOne 3, there are 2 merges: one uses the row
        // that saves two and the other a row that saves one, giving 2 + 1 = 3.
        const int merges = Kind[k] / 3;
        const int twos = std::min<int>(SaveTwo[k], merges);
        kindSaving += 2 * twos + std::min<int>(SaveOne[k], merges - twos);
    }
    // Saving limits what rows can keep and kindSaving what kinds can keep, so the smaller one
    // holds. With 9 skewers, Saving 7 and kindSaving 5, 4 moves remain.
    const int moves = Skewers - std::min(Saving, kindSaving);
    // Every merge needs a drop; closed lids over skewers a tap each.
    return Lids + std::max(moves, Skewers / 3);
}

// Joins the current slots, treated as one more row, to the suffix tables for the rows still to
// come. A locked tray has empty slots and next = 0, so its whole stack counts.
BoardRules::BoundParts BoardRules::TrayBound(const BoardState& state, int t) const {
    const auto& tray = _layout.Trays()[t];
    const int next = state.Row(t) + 1;
    const int kinds = _layout.KindCount();
    int8_t slots[3];
    for (int i = 0; i < 3; ++i) slots[i] = static_cast<int8_t>(state.Slot(t, i));
    BoundParts parts;
    parts.Kinds = kinds;
    const size_t at = size_t(next) * kinds;
    for (int k = 0; k < kinds; ++k) {
        parts.Kind[k] = tray.SuffixKind[at + k];
        parts.SaveOne[k] = tray.SuffixSaveOne[at + k];
        parts.SaveTwo[k] = tray.SuffixSaveTwo[at + k];
    }
    const int filled = state.Filled(t);
    for (int i = 0; i < filled; ++i) {
        const int kind = slots[i];
        ++parts.Kind[kind];
        // A kind is counted once per row in the save tables, however many of its skewers stand
        // there; sorting puts repeats side by side.
        if (i > 0 && slots[i - 1] == kind) continue;
        const int saving = BoardLayout::RowSaving(slots, tray.Slots, tray.CanMerge(), kind);
        parts.SaveOne[kind] = static_cast<int16_t>(parts.SaveOne[kind] + (saving == 1));
        parts.SaveTwo[kind] = static_cast<int16_t>(parts.SaveTwo[kind] + (saving == 2));
    }
    // Slots {4, 4, 4} with no rows left cost 0 plus 1 for the lift, so Saving is 3 - 1 = 2.
    parts.Moves = BoardLayout::RowCost(slots, tray.Slots, tray.CanMerge()) + tray.SuffixCost[next] +
                  (BoardLayout::IsFullOfOneKind(slots, tray.Slots, tray.CanMerge()) ? 1 : 0) +
                  tray.SuffixFull[next];
    parts.Skewers = filled + tray.SuffixSkewers[next];
    parts.Saving = parts.Skewers - parts.Moves;
    // A lid with nothing left to show beneath it needs no tap, so it must not raise the bound.
    parts.Lids = state.IsAds(t) && parts.Skewers > 0 ? 1 : 0;
    return parts;
}

int BoardRules::LowerBound(const BoardState& state) const {
    BoundParts sum;
    for (int t = 0; t < state.TrayCount(); ++t) sum += TrayBound(state, t);
    return sum.Bound();
}
