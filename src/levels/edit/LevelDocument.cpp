/*
 * Keeps a level in memory and changes it by running each edit on a copy of its config, which
 * replaces the current one only if the edit accepts and the result differs. The setters wrap their
 * checks and changes in a function and hand it to Apply, which also brings ItemSet in step, stores
 * the old config for undo and drops the redo steps. Undo and Redo swap whole configs between two
 * stacks and the stage, so they need neither the checks nor the sync. A refused edit leaves the
 * stage, both stacks and the revision untouched.
 */
#include "levels/edit/LevelDocument.h"

#include <algorithm>
#include <cmath>

#include "levels/records/LevelLimits.h"

namespace {

// Each undo step is a whole config, so this bounds memory. Apply alone enforces it: Redo only puts
// back configs that Undo took from the same stack, so the two stacks together cannot grow past it.
constexpr size_t MAX_UNDO = 500;
// A new tray goes to the first grid cell with no tray within this distance.
constexpr float CELL_TAKEN = 0.6f;
// Tied to `grid.x - 1` in FreeCell: columns 0, 1, 2 become -1, 0, 1 pitches from the centre.
// Another count would put the cells off centre.
constexpr int NEW_TRAY_COLUMNS = 3;

// Each index is used only after its own range has been tested, so callers may pass negative or
// oversized values.
bool InRow(const StageDataConfig& config, int tray, int row, int slot) {
    if (tray < 0 || tray >= static_cast<int>(config.TrayData.size())) return false;
    const auto& rows = config.TrayData[tray].RowSkewerDatas;
    if (row < 0 || row >= static_cast<int>(rows.size())) return false;
    return slot >= 0 && slot < static_cast<int>(rows[row].SkewerDatas.size());
}

RowSkewerData EmptyRow(TrayType type) {
    return {std::vector<SkewerData>(SlotCount(type))};
}

float Round2(float v) {
    return std::round(v * 100) / 100;
}

// Cells fill row by row from the top, three to a row, centred on the board's origin.
Vector2Int FreeCell(const StageDataConfig& config, engine::Vec3& world) {
    // Needs no upper bound: cells are at least 1.75 apart, so one tray can take at most one of
    // them, and n trays leave a free cell among the first n + 1.
    for (int cell = 0;; ++cell) {
        const Vector2Int grid{cell % NEW_TRAY_COLUMNS, cell / NEW_TRAY_COLUMNS};
        // World y goes up while grid rows go down. Cell 0 lands at (-1.75, 1.9), cell 4 is column
        // 1, row 1 and lands at (0, 0).
        const engine::Vec3 at{(grid.x - 1) * LevelDocument::COLUMN_PITCH,
                              Round2((1 - grid.y) * LevelDocument::ROW_PITCH), 0};
        const bool taken =
            std::any_of(config.TrayData.begin(), config.TrayData.end(), [&](const TrayData& t) {
                return std::hypot(t.WorldPosition.x - at.x, t.WorldPosition.y - at.y) < CELL_TAKEN;
            });
        if (!taken) {
            world = at;
            return grid;
        }
    }
}

}  // namespace

LevelDocument::LevelDocument() {
    _stage.Config.LimitData = {LimitType::Move, 0};
    // Taken after the limit is set, so a new document does not start out dirty.
    _saved = _stage.Config;
}

// `_saved` copies from the member, as the parameter has already been moved from. This relies on
// `_stage` being declared before `_saved` in the class.
LevelDocument::LevelDocument(StageDataSO stage) : _stage(std::move(stage)), _saved(_stage.Config) {}

const TrayData* LevelDocument::Tray(int tray) const {
    if (tray < 0 || tray >= TrayCount()) return nullptr;
    return &_stage.Config.TrayData[tray];
}

bool LevelDocument::Apply(const std::function<bool(StageDataConfig&)>& edit) {
    // The edit may stop halfway and return false; only the copy is then spoilt.
    StageDataConfig next = _stage.Config;
    if (!edit(next)) return false;
    // Runs before the comparison and the undo step, so the item set is stored and undone together
    // with the trays it is built from.
    SyncItemSet(next);
    if (next == _stage.Config) return false;
    // From here until `next` is moved in, the stage's config is moved from and must not be read.
    _past.push_back(std::move(_stage.Config));
    if (_past.size() > MAX_UNDO) _past.erase(_past.begin());
    // The redo steps followed from the state that this edit has just replaced.
    _future.clear();
    _stage.Config = std::move(next);
    ++_revision;
    return true;
}

// Ids keep their place in the set while used; new ones join at the end in the order met.
void LevelDocument::SyncItemSet(StageDataConfig& config) {
    std::vector<int> used;
    auto use = [&](int id) {
        // Negative ids mean no lock or an empty slot and must not enter the set.
        if (id >= 0 && std::find(used.begin(), used.end(), id) == used.end()) used.push_back(id);
    };
    for (const auto& tray : config.TrayData) {
        use(tray.BlockSkewerId);
        for (const auto& row : tray.RowSkewerDatas)
            for (const auto& skewer : row.SkewerDatas) use(skewer.ID);
    }
    // With an ItemSet of 5, 2, 9 and the ids 2, 7, 5 met in the trays, the first loop keeps 5, 2
    // and the second adds 7, giving 5, 2, 7. Repeated ids in the old set are kept once.
    std::vector<int> set;
    for (int id : config.ItemSet)
        if (std::find(used.begin(), used.end(), id) != used.end() &&
            std::find(set.begin(), set.end(), id) == set.end())
            set.push_back(id);
    for (int id : used)
        if (std::find(set.begin(), set.end(), id) == set.end()) set.push_back(id);
    config.ItemSet = std::move(set);
}

bool LevelDocument::AddTray(TrayType type) {
    return Apply([type](StageDataConfig& c) {
        if (static_cast<int>(c.TrayData.size()) >= LevelLimits::MAX_TRAYS) return false;
        TrayData tray;
        tray.Type = type;
        // FreeCell returns the grid cell and writes the matching world position through its
        // reference. The tray is not in the list yet, so it cannot block its own cell.
        tray.GridPosition = FreeCell(c, tray.WorldPosition);
        tray.RowSkewerDatas.push_back(EmptyRow(type));
        c.TrayData.push_back(std::move(tray));
        return true;
    });
}

bool LevelDocument::MoveTray(int tray, engine::Vec3 to) {
    return Apply([&](StageDataConfig& c) {
        if (tray < 0 || tray >= static_cast<int>(c.TrayData.size())) return false;
        const float e = LevelLimits::BOARD_EXTENT;
        // Clamped first, then rounded to hundredths, so a move that rounds to the present position
        // counts as no change and makes no undo step. GridPosition stays as it was; FreeCell looks
        // at world positions only.
        c.TrayData[tray].WorldPosition = {Round2(std::clamp(to.x, -e, e)),
                                          Round2(std::clamp(to.y, -e, e)),
                                          c.TrayData[tray].WorldPosition.z};
        return true;
    });
}

bool LevelDocument::DeleteTray(int tray) {
    return Apply([tray](StageDataConfig& c) {
        if (tray < 0 || tray >= static_cast<int>(c.TrayData.size())) return false;
        // Trays behind this one move down by one, so indexes a caller holds for them are out of
        // date afterwards. The same happens again on undo, the other way.
        c.TrayData.erase(c.TrayData.begin() + tray);
        return true;
    });
}

bool LevelDocument::SetTrayType(int tray, TrayType type) {
    return Apply([&](StageDataConfig& c) {
        if (tray < 0 || tray >= static_cast<int>(c.TrayData.size())) return false;
        auto& t = c.TrayData[tray];
        t.Type = type;
        // Every row must have the slot count of the type. A smaller type cuts off the last slots
        // with their skewers, and ids used nowhere else then leave ItemSet; going back to the
        // larger type does not restore them, but Undo does.
        for (auto& row : t.RowSkewerDatas) row.SkewerDatas.resize(SlotCount(type));
        return true;
    });
}

bool LevelDocument::SetLock(int tray, int id) {
    return Apply([&](StageDataConfig& c) {
        if (tray < 0 || tray >= static_cast<int>(c.TrayData.size())) return false;
        if (id > LevelLimits::MAX_ITEM_ID) return false;
        // All negative values become -1, so two ways of saying "no lock" compare equal and make no
        // undo step.
        c.TrayData[tray].BlockSkewerId = id < 0 ? -1 : id;
        return true;
    });
}

bool LevelDocument::SetAds(int tray, bool ads) {
    return Apply([&](StageDataConfig& c) {
        if (tray < 0 || tray >= static_cast<int>(c.TrayData.size())) return false;
        c.TrayData[tray].IsAds = ads;
        return true;
    });
}

bool LevelDocument::AddRow(int tray) {
    return Apply([&](StageDataConfig& c) {
        if (tray < 0 || tray >= static_cast<int>(c.TrayData.size())) return false;
        auto& t = c.TrayData[tray];
        if (static_cast<int>(t.RowSkewerDatas.size()) >= LevelLimits::MAX_ROWS) return false;
        t.RowSkewerDatas.push_back(EmptyRow(t.Type));
        return true;
    });
}

bool LevelDocument::RemoveRow(int tray, int row) {
    return Apply([&](StageDataConfig& c) {
        // Slot 0 is passed only to test the tray and the row; a row without slots is refused as
        // well.
        if (!InRow(c, tray, row, 0)) return false;
        auto& rows = c.TrayData[tray].RowSkewerDatas;
        // A tray keeps at least one row.
        if (rows.size() <= 1) return false;
        rows.erase(rows.begin() + row);
        return true;
    });
}

bool LevelDocument::SetSkewer(int tray, int row, int slot, int id) {
    return Apply([&](StageDataConfig& c) {
        if (!InRow(c, tray, row, slot) || id > LevelLimits::MAX_ITEM_ID) return false;
        auto& skewer = c.TrayData[tray].RowSkewerDatas[row].SkewerDatas[slot];
        skewer.ID = id < 0 ? -1 : id;
        // An empty slot must not stay secret; SetSecret keeps the same rule by refusing to hide
        // one.
        if (skewer.ID < 0) skewer.IsSecret = false;
        return true;
    });
}

bool LevelDocument::SetSecret(int tray, int row, int slot, bool secret) {
    return Apply([&](StageDataConfig& c) {
        if (!InRow(c, tray, row, slot)) return false;
        auto& skewer = c.TrayData[tray].RowSkewerDatas[row].SkewerDatas[slot];
        // Only setting the flag is refused on an empty slot; clearing it is allowed.
        if (skewer.IsEmpty() && secret) return false;
        skewer.IsSecret = secret;
        return true;
    });
}

bool LevelDocument::SetId(std::string id) {
    return Apply([&](StageDataConfig& c) {
        // Moving out of the captured string is fine because Apply runs the function just once.
        c.Id = std::move(id);
        return true;
    });
}

bool LevelDocument::SetTimeLimit(int seconds) {
    return Apply([seconds](StageDataConfig& c) {
        if (seconds < 0 || seconds > LevelLimits::MAX_SECONDS) return false;
        // Zero is stored as a Move limit of 0, the same value a new document starts with, rather
        // than as a Time limit of 0.
        c.LimitData = seconds == 0 ? LimitData{LimitType::Move, 0}
                                   : LimitData{LimitType::Time, static_cast<float>(seconds)};
        return true;
    });
}

bool LevelDocument::AddOrder(ShipperDataDetail order) {
    return Apply([&](StageDataConfig& c) {
        auto& orders = c.ShipperData.ShipperDataDetails;
        if (static_cast<int>(orders.size()) >= LevelLimits::MAX_ORDERS) return false;
        if (order.ItemAmount < 1 || order.ItemAmount > LevelLimits::MAX_KINDS) return false;
        if (order.Second < 1 || order.Second > LevelLimits::MAX_SECONDS) return false;
        orders.push_back(order);
        // Active follows the list: adding an order switches it on and removing the last one
        // switches it off, so SetOrder, which keeps the count, leaves it alone.
        c.ShipperData.Active = true;
        return true;
    });
}

bool LevelDocument::SetOrder(int order, ShipperDataDetail detail) {
    return Apply([&](StageDataConfig& c) {
        auto& orders = c.ShipperData.ShipperDataDetails;
        if (order < 0 || order >= static_cast<int>(orders.size())) return false;
        if (detail.ItemAmount < 1 || detail.ItemAmount > LevelLimits::MAX_KINDS) return false;
        if (detail.Second < 1 || detail.Second > LevelLimits::MAX_SECONDS) return false;
        orders[order] = detail;
        return true;
    });
}

bool LevelDocument::RemoveOrder(int order) {
    return Apply([&](StageDataConfig& c) {
        auto& orders = c.ShipperData.ShipperDataDetails;
        if (order < 0 || order >= static_cast<int>(orders.size())) return false;
        orders.erase(orders.begin() + order);
        if (orders.empty()) c.ShipperData.Active = false;
        return true;
    });
}

bool LevelDocument::SetCustomerShare(int percent) {
    return Apply([percent](StageDataConfig& c) {
        if (percent < 0 || percent > 100) return false;
        c.ShipperData.PercentMergedItem = percent;
        return true;
    });
}

// Only the config is swapped; anything else in `_stage` stays. Undoing back to the saved content
// makes Dirty false again, since that compares configs and not step counts.
bool LevelDocument::Undo() {
    if (_past.empty()) return false;
    _future.push_back(std::move(_stage.Config));
    _stage.Config = std::move(_past.back());
    _past.pop_back();
    ++_revision;
    return true;
}

bool LevelDocument::Redo() {
    if (_future.empty()) return false;
    _past.push_back(std::move(_stage.Config));
    _stage.Config = std::move(_future.back());
    _future.pop_back();
    ++_revision;
    return true;
}
