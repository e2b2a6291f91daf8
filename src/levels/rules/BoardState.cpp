/*
 * Builds and edits boards kept as one 32-bit word per tray, holding row, lock, lid and up to three
 * kinds. AddSkewer and RemoveSkewer unpack the slots, change one and write them back through
 * SetSlots, which sorts them, so equal contents give equal words.
 */
#include "levels/rules/BoardState.h"

#include <algorithm>
#include <functional>

BoardState BoardState::Initial(const BoardLayout& layout) {
    BoardState state;
    state._count = layout.TrayCount();
    for (int t = 0; t < state._count; ++t) {
        const auto& tray = layout.Trays()[t];
        if (tray.LockKind >= 0) {
            // Row 0 waits on the dish until the lock opens.
            state.SetRow(t, -1);
            state.SetLocked(t, true);
            continue;
        }
        state.SetRow(t, 0);
        state.SetAds(t, tray.Ads);
        // An advert tray never shows its first row; an empty first row waits for a release.
        if (tray.Ads || tray.Rows.empty()) continue;
        for (int8_t kind : tray.Rows[0])
            if (kind >= 0) state.AddSkewer(t, kind);
    }
    return state;
}

BoardState BoardState::FromPacked(const uint32_t* words, int count) {
    BoardState state;
    state._count = count;
    // Words past count stay zero, which operator== needs because it compares the whole array.
    std::copy_n(words, count, state._trays.begin());
    return state;
}

bool BoardState::Holds(int t, int kind) const {
    for (int i = 0; i < 3; ++i)
        if (Slot(t, i) == kind) return true;
    return false;
}

// Kinds are stored plus one, so 0 means empty: {2, -1, 5} sorts to {5, 2, -1} and packs as 6 | 3
// << 6 = 198.
void BoardState::SetSlots(int t, std::array<int, 3> kinds) {
    // Descending order puts the empty marker (-1) last.
    std::sort(kinds.begin(), kinds.end(), std::greater<>());
    uint32_t word = 0;
    for (int i = 0; i < 3; ++i) word |= static_cast<uint32_t>(kinds[i] + 1) << (i * SLOT_BITS);
    _trays[t] = (_trays[t] & ~(ALL_SLOTS << SLOT_SHIFT)) | (word << SLOT_SHIFT);
}

// Knows three positions whatever the tray's slot count, so check CanTake first; a full word stays
// unchanged.
void BoardState::AddSkewer(int t, int kind) {
    std::array<int, 3> kinds{Slot(t, 0), Slot(t, 1), Slot(t, 2)};
    auto free = std::find(kinds.begin(), kinds.end(), -1);
    if (free == kinds.end()) return;
    *free = kind;
    SetSlots(t, kinds);
}

void BoardState::RemoveSkewer(int t, int kind) {
    std::array<int, 3> kinds{Slot(t, 0), Slot(t, 1), Slot(t, 2)};
    auto held = std::find(kinds.begin(), kinds.end(), kind);
    if (held == kinds.end()) return;
    *held = -1;
    SetSlots(t, kinds);
}
