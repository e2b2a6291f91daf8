/*
 * Checks a loaded level against the rules for spawning it and lists what breaks them, without
 * changing the level or stopping at the first problem. Checker gathers the allowed ids first, then
 * walks the trays and tallies skewers, and only then judges totals and locks, which need the tally
 * of the whole level. RowsOfThreeAlike is a separate pass that shares only the issue type.
 */
#include "levels/records/StageInvariants.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

// Parts left at -1 are omitted: tray 2, row 0 with no slot gives "file: tray 2, row 0: message".
std::string StageIssue::ToString() const {
    std::string where = File;
    if (Tray >= 0) where += fmt::format(": tray {}", Tray);
    if (Row >= 0) where += fmt::format(", row {}", Row);
    if (Slot >= 0) where += fmt::format(", slot {}", Slot);
    return where + ": " + Message;
}

namespace {

// Holds a reference to the config and a view of the file name, so both must outlive it. It serves
// one run: Run moves the issues out, and the tallies are not reset.
class Checker {
  public:
    Checker(const StageDataSO& stage, std::string_view file, const ItemDataSO* items)
        : _config(stage.Config), _file(file), _items(items) {}

    std::vector<StageIssue> Run() {
        // Must come first, because it fills _itemSet, which the tray checks look ids up in.
        CheckItemSet();
        CheckLimit();
        CheckShippers();
        for (int t = 0; t < static_cast<int>(_config.TrayData.size()); ++t) CheckTray(t);
        // Needs _counts complete, so it follows the loop over all trays; the lock checks read the
        // same counts.
        CheckCounts();
        for (int t = 0; t < static_cast<int>(_config.TrayData.size()); ++t) CheckLock(t);
        return std::move(_issues);
    }

  private:
    template <class... A>
    void Report(int tray, int row, int slot, fmt::format_string<A...> format, A&&... args) {
        // The file name is copied into the issue, so the issues may outlive the view.
        _issues.push_back(StageIssue{std::string(_file), tray, row, slot,
                                     fmt::format(format, std::forward<A>(args)...)});
    }

    bool InItemSet(int id) const { return _itemSet.count(id) > 0; }

    void CheckItemSet() {
        for (int id : _config.ItemSet) {
            if (id < 0) Report(-1, -1, -1, "ItemSet holds the negative id {}", id);
            // insert reports false in its second value when the id is already there, so a third
            // copy is reported again.
            if (!_itemSet.insert(id).second) Report(-1, -1, -1, "ItemSet holds id {} twice", id);
            // The picture check is skipped without an item table, and for a negative id, which has
            // been reported above.
            if (_items && id >= 0 && !_items->GetItemSprite(id))
                Report(-1, -1, -1, "ItemSet id {} has no picture in the item table", id);
        }
    }

    void CheckLimit() {
        const auto& limit = _config.LimitData;
        // Config is a public member and may be filled without from_json, so values the reader
        // would refuse are still tested here.
        if (limit.Type != LimitType::Time && limit.Type != LimitType::Move)
            Report(-1, -1, -1, "unknown limit type {}", static_cast<int>(limit.Type));
        // The negated form also catches NaN. A countdown of 0.5 loads, since the reader allows 0
        // and up, but is reported here. Under Move the value is ignored.
        if (limit.Type == LimitType::Time && !(limit.LimitValue >= 1))
            Report(-1, -1, -1, "the countdown of {} s is under one second", limit.LimitValue);
    }

    void CheckShippers() {
        const auto& shippers = _config.ShipperData;
        if (!shippers.Active) return;
        if (shippers.ShipperDataDetails.empty())
            Report(-1, -1, -1, "customer orders are on but no order is listed");
        if (shippers.PercentMergedItem < 0 || shippers.PercentMergedItem > 100)
            Report(-1, -1, -1, "customer share of {} percent is outside 0..100",
                   shippers.PercentMergedItem);
        for (size_t i = 0; i < shippers.ShipperDataDetails.size(); ++i) {
            const auto& detail = shippers.ShipperDataDetails[i];
            // With three ids in ItemSet an order may ask for 1 to 3 kinds; 0 or 4 is reported.
            if (detail.ItemAmount < 1 ||
                detail.ItemAmount > static_cast<int>(_config.ItemSet.size()))
                Report(-1, -1, -1, "order {} asks for {} kinds; the level has {}", i,
                       detail.ItemAmount, _config.ItemSet.size());
            if (detail.Second < 1)
                Report(-1, -1, -1, "order {} has a countdown of {} s", i, detail.Second);
            const int layer = static_cast<int>(detail.Layer);
            if (layer < 0 || layer > 2)
                Report(-1, -1, -1, "order {} has unknown layer {}", i, layer);
        }
    }

    // Disabled trays go through these checks as well; only the tally in CheckEntry leaves them
    // out.
    void CheckTray(int t) {
        const auto& tray = _config.TrayData[t];
        const int type = static_cast<int>(tray.Type);
        if (type < 0 || type > 2) Report(t, -1, -1, "unknown tray type {}", type);
        if (tray.IsAds && tray.IsSkewerLocked())
            Report(t, -1, -1, "an advert-lid tray cannot also be skewer-locked");
        if (tray.IsSkewerLocked() && !InItemSet(tray.BlockSkewerId))
            Report(t, -1, -1, "lock id {} is not in ItemSet", tray.BlockSkewerId);
        // An unknown type counts as two slots, so the rows are still checked after the type is
        // reported.
        const int slots = SlotCount(tray.Type);
        for (int r = 0; r < static_cast<int>(tray.RowSkewerDatas.size()); ++r) {
            const auto& entries = tray.RowSkewerDatas[r].SkewerDatas;
            // A row must have an entry for every slot, with empty slots written out. A longer row
            // is accepted here, and CheckEntry reports the skewers past the last slot.
            if (static_cast<int>(entries.size()) < slots)
                Report(t, r, -1, "row has {} entries, the tray has {} slots", entries.size(),
                       slots);
            for (int s = 0; s < static_cast<int>(entries.size()); ++s)
                CheckEntry(t, r, s, entries[s], slots);
        }
    }

    void CheckEntry(int t, int r, int s, const SkewerData& entry, int slots) {
        // An empty entry breaks no rule, even past the last slot.
        if (entry.IsEmpty()) return;
        const auto& tray = _config.TrayData[t];
        if (!InItemSet(entry.ID)) Report(t, r, s, "id {} is not in ItemSet", entry.ID);
        // A single tray has one slot, so a skewer at entry 1 is already out of reach.
        if (s >= slots)
            Report(t, r, s, "id {} lies beyond the tray's {} slots and is never shown", entry.ID,
                   slots);
        if (tray.IsAds && r == 0)
            Report(t, r, s, "id {} in the first row of an advert-lid tray is never shown",
                   entry.ID);
        // One entry may raise several issues and is still tallied, so the totals reflect what the
        // file lists on spawned trays.
        if (!tray.Disable) _counts[entry.ID] += 1;
    }

    void CheckCounts() {
        int total = 0;
        for (const auto& [id, count] : _counts) {
            total += count;
            // Seven skewers of an id leave 7 % 3 = 1 and are reported; nine pass.
            if (count % 3 != 0)
                Report(-1, -1, -1, "id {} occurs {} times on spawned trays, not a multiple of 3",
                       id, count);
        }
        if (total == 0) Report(-1, -1, -1, "the level has no skewer on a spawned tray");
    }

    // Tests whether a locked tray can be opened from the rest of the board: three skewers of the
    // lock id must lie outside it, and another spawned tray must have three slots to merge them
    // in.
    void CheckLock(int t) {
        const auto& tray = _config.TrayData[t];
        // A tray with both an advert lid and a lock has been reported by CheckTray.
        if (tray.Disable || !tray.IsSkewerLocked() || tray.IsAds) return;
        // Starts from the total on spawned trays, which includes this tray, and the loop takes
        // this tray's own off. With 6 in all and 4 in here, 2 remain and the lock is reported. An
        // id with no tally reads as 0.
        int outside = _counts[tray.BlockSkewerId];
        bool otherTriple = false;
        for (int r = 0; r < static_cast<int>(tray.RowSkewerDatas.size()); ++r)
            for (const auto& entry : tray.RowSkewerDatas[r].SkewerDatas)
                outside -= entry.ID == tray.BlockSkewerId ? 1 : 0;
        for (int o = 0; o < static_cast<int>(_config.TrayData.size()); ++o) {
            const auto& other = _config.TrayData[o];
            otherTriple = otherTriple || (o != t && !other.Disable && SlotCount(other.Type) >= 3);
        }
        if (outside < 3)
            Report(t, -1, -1, "lock id {} has only {} skewers outside this tray",
                   tray.BlockSkewerId, outside);
        if (!otherTriple)
            Report(t, -1, -1, "no other triple tray can merge lock id {}", tray.BlockSkewerId);
    }

    const StageDataConfig& _config;
    std::string_view _file;
    // May be null, which turns the picture check off.
    const ItemDataSO* _items;
    std::set<int> _itemSet;
    // Skewers per id on trays that are not disabled.
    std::map<int, int> _counts;
    std::vector<StageIssue> _issues;
};

}  // namespace

std::vector<StageIssue> CheckStageInvariants(const StageDataSO& stage, std::string_view file,
                                             const ItemDataSO* items) {
    return Checker(stage, file, items).Run();
}

std::vector<StageIssue> RowsOfThreeAlike(const StageDataConfig& config, std::string_view file) {
    std::vector<StageIssue> rows;
    for (int t = 0; t < static_cast<int>(config.TrayData.size()); ++t) {
        const auto& tray = config.TrayData[t];
        const int slots = SlotCount(tray.Type);
        // Fewer than three slots cannot hold three alike.
        if (tray.Disable || slots < 3) continue;
        for (int r = 0; r < static_cast<int>(tray.RowSkewerDatas.size()); ++r) {
            const auto& entries = tray.RowSkewerDatas[r].SkewerDatas;
            // The size test comes first, so entries[0] exists and the range below stays inside the
            // row. An empty first slot rules the row out, which keeps three empty slots from
            // counting as alike.
            if (static_cast<int>(entries.size()) < slots || entries[0].IsEmpty()) continue;
            // Only the entries that have a slot are compared: 7, 7, 7 is listed, while 7, 7, -1 is
            // not.
            const bool alike =
                std::all_of(entries.begin(), entries.begin() + slots,
                            [&](const SkewerData& s) { return s.ID == entries[0].ID; });
            if (alike)
                rows.push_back(StageIssue{std::string(file), t, r, -1,
                                          fmt::format("three of id {} in one row wait for a lift "
                                                      "to merge",
                                                      entries[0].ID)});
        }
    }
    return rows;
}
