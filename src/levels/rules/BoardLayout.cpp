/*
 * Turns a stage config into the fixed tables the rules read. FromStage walks the enabled trays in
 * file order; AddTray gives item ids dense numbers, pads rows to the slot count and sums the rows
 * from the last one up, so an entry at r covers row r and all rows after it. CountKinds runs once
 * every tray is in, because its tables use the final kind count as their stride. Exceeding a limit
 * gives a failed result instead of a layout.
 */
#include "levels/rules/BoardLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

// Counts the most common kind by comparing every pair. On a merging tray {4, 4, 7} costs 3 - 2 =
// 1, and {4, 4, 4} costs 0, so callers add the lift of a full row separately through
// IsFullOfOneKind. An empty row costs 0.
int BoardLayout::RowCost(const int8_t* kinds, int count, bool canMerge) {
    int occupied = 0;
    int best = 0;
    for (int i = 0; i < count; ++i) {
        if (kinds[i] < 0) continue;
        ++occupied;
        int same = 0;
        for (int j = 0; j < count; ++j) same += kinds[j] == kinds[i] ? 1 : 0;
        best = std::max(best, same);
    }
    return canMerge ? occupied - best : occupied;
}

// The test for a negative kind matters: without it three empty slots would compare equal and pass
// as a full row.
bool BoardLayout::IsFullOfOneKind(const int8_t* kinds, int count, bool canMerge) {
    if (!canMerge || count < 3) return false;
    for (int i = 0; i < count; ++i)
        if (kinds[i] < 0 || kinds[i] != kinds[0]) return false;
    return true;
}

// Two equal skewers save 2 and three also save 2, since the third stands for the lift.
int BoardLayout::RowSaving(const int8_t* kinds, int count, bool canMerge, int kind) {
    if (!canMerge) return 0;
    const int same = static_cast<int>(std::count(kinds, kinds + count, kind));
    return std::min(same, 2);
}

void BoardLayout::CountKinds(Tray& tray) const {
    const int kinds = KindCount();
    const int rows = static_cast<int>(tray.Rows.size());
    // The extra row at the end stays zero, so the loop can read r + 1 at the last row, and a tray
    // whose rows are used up reads zeros.
    tray.SuffixKind.assign(size_t(rows + 1) * kinds, 0);
    tray.SuffixSaveOne.assign(tray.SuffixKind.size(), 0);
    tray.SuffixSaveTwo.assign(tray.SuffixKind.size(), 0);
    for (int r = rows - 1; r >= 0; --r) {
        const auto& row = tray.Rows[r];
        for (int k = 0; k < kinds; ++k) {
            const size_t at = size_t(r) * kinds + k;
            const size_t after = at + kinds;
            const int saving = RowSaving(row.data(), tray.Slots, tray.CanMerge(), k);
            tray.SuffixKind[at] = static_cast<uint8_t>(tray.SuffixKind[after] +
                                                       std::count(row.begin(), row.end(), k));
            tray.SuffixSaveOne[at] =
                static_cast<uint8_t>(tray.SuffixSaveOne[after] + (saving == 1));
            tray.SuffixSaveTwo[at] =
                static_cast<uint8_t>(tray.SuffixSaveTwo[after] + (saving == 2));
        }
    }
}

// Numbers follow first appearance, whether in a lock or in a row, so the order in which trays are
// added decides them.
int BoardLayout::DenseKind(int id) {
    auto it = std::find(_kindIds.begin(), _kindIds.end(), id);
    if (it != _kindIds.end()) return static_cast<int>(it - _kindIds.begin());
    _kindIds.push_back(id);
    return KindCount() - 1;
}

void BoardLayout::AddTray(int sourceIndex, const TrayData& data,
                          std::vector<std::vector<int>>& suffixKeys) {
    Tray tray;
    tray.SourceIndex = sourceIndex;
    tray.Slots = SlotCount(data.Type);
    tray.Ads = data.IsAds;
    // An advert lid takes precedence over a skewer lock. A lock's kind gets a number even if no
    // skewer on the board has it, and so counts toward MAX_KINDS.
    tray.LockKind = data.IsSkewerLocked() && !data.IsAds ? DenseKind(data.BlockSkewerId) : -1;
    for (size_t r = 0; r < data.RowSkewerDatas.size(); ++r) {
        const auto& entries = data.RowSkewerDatas[r].SkewerDatas;
        std::vector<int8_t> row(tray.Slots, -1);
        for (size_t s = 0; s < entries.size(); ++s) {
            if (entries[s].IsEmpty()) continue;
            // The first row under a lid is still stored, as all empty, so row indexes keep
            // matching the level data.
            const bool shown = static_cast<int>(s) < tray.Slots && !(tray.Ads && r == 0);
            ++_totalSkewers;
            if (shown)
                row[s] = static_cast<int8_t>(DenseKind(entries[s].ID));
            else
                ++_lostSkewers;
        }
        tray.Rows.push_back(std::move(row));
    }
    const int rows = static_cast<int>(tray.Rows.size());
    tray.SuffixSkewers.assign(rows + 1, 0);
    tray.SuffixCost.assign(rows + 1, 0);
    tray.SuffixFull.assign(rows + 1, 0);
    for (int r = rows - 1; r >= 0; --r) {
        const auto& row = tray.Rows[r];
        const int skewers = static_cast<int>(
            std::count_if(row.begin(), row.end(), [](int8_t k) { return k >= 0; }));
        tray.SuffixSkewers[r] = tray.SuffixSkewers[r + 1] + skewers;
        tray.SuffixCost[r] =
            tray.SuffixCost[r + 1] + RowCost(row.data(), tray.Slots, tray.CanMerge());
        tray.SuffixFull[r] = tray.SuffixFull[r + 1] +
                             (IsFullOfOneKind(row.data(), tray.Slots, tray.CanMerge()) ? 1 : 0);
    }
    // Trays whose remaining rows, slots and lock agree behave alike; the solver treats such
    // trays as interchangeable.
    for (int r = -1; r < rows; ++r) {
        // Starting at r = -1 gives a locked tray, which has no current row yet, an id at index 0.
        // With rows {1, 1, 2} and {5, 5, 5} on an unlocked tray of three slots, the key for r = 0
        // is {3, -1, 5, 5, 5}. Slots come first and every row has that length, so joined rows
        // cannot be confused. Slot order counts here: {1, 2, 1} and {1, 1, 2} get different ids.
        std::vector<int> key{tray.Slots, tray.LockKind};
        for (int next = r + 1; next < rows; ++next)
            key.insert(key.end(), tray.Rows[next].begin(), tray.Rows[next].end());
        auto it = std::find(suffixKeys.begin(), suffixKeys.end(), key);
        if (it == suffixKeys.end()) it = suffixKeys.insert(suffixKeys.end(), key);
        tray.SuffixIds.push_back(static_cast<int>(it - suffixKeys.begin()));
    }
    _trays.push_back(std::move(tray));
}

RecordResult<BoardLayout> BoardLayout::FromStage(const StageDataConfig& config) {
    using Result = RecordResult<BoardLayout>;
    BoardLayout layout;
    std::vector<std::vector<int>> suffixKeys;
    for (size_t t = 0; t < config.TrayData.size(); ++t) {
        const auto& data = config.TrayData[t];
        if (data.Disable) continue;
        if (layout.TrayCount() == MAX_TRAYS)
            return Result::Fail(fmt::format("more than {} spawned trays", MAX_TRAYS));
        if (static_cast<int>(data.RowSkewerDatas.size()) > MAX_ROWS)
            return Result::Fail(fmt::format("tray {}: more than {} rows", t, MAX_ROWS));
        layout.AddTray(static_cast<int>(t), data, suffixKeys);
        if (layout.KindCount() > MAX_KINDS)
            return Result::Fail(fmt::format("more than {} kinds", MAX_KINDS));
    }
    if (suffixKeys.size() >= (1u << 20)) return Result::Fail("too many distinct tray rows");
    // Must follow the loop above: a later tray may add kinds, and that would change the stride.
    for (auto& tray : layout._trays) layout.CountKinds(tray);
    return Result::Ok(std::move(layout));
}
