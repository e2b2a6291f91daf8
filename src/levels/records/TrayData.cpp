/*
 * Converts trays to and from JSON and gives the slot count of each tray type. A tray reads its
 * flags and numbers itself and passes its rows to the row's from_json, so an error deep inside a
 * row gathers slot, row and tray on its way out.
 */
#include "levels/records/TrayData.h"

#include <nlohmann/json.hpp>

#include "levels/records/LevelLimits.h"
#include "levels/records/RecordNumbers.h"

// The default branch takes every value other than Triple and Single, so a number outside the enum
// also gives 2 and callers need no check of their own.
int SlotCount(TrayType type) {
    switch (type) {
        case TrayType::Triple:
            return 3;
        case TrayType::Single:
            return 1;
        default:
            return 2;
    }
}

namespace {

nlohmann::json Vec3Json(const engine::Vec3& v) {
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

engine::Vec3 WorldPositionFromJson(const nlohmann::json& j) {
    constexpr float E = LevelLimits::BOARD_EXTENT;
    // The full field name is passed because the key alone would appear as "x". A value of 12 reads
    // "WorldPosition.x is 12, outside -10..10". An absent axis is 0.
    return {ReadFloat(j, "x", 0, -E, E, "WorldPosition.x"),
            ReadFloat(j, "y", 0, -E, E, "WorldPosition.y"),
            ReadFloat(j, "z", 0, -E, E, "WorldPosition.z")};
}

Vector2Int GridPositionFromJson(const nlohmann::json& j) {
    constexpr int E = LevelLimits::GRID_EXTENT;
    return {ReadInt(j, "x", 0, -E, E, "GridPosition.x"),
            ReadInt(j, "y", 0, -E, E, "GridPosition.y")};
}

}  // namespace

void to_json(nlohmann::json& j, const TrayData& v) {
    // Enums are written as numbers, the form from_json reads back.
    j = {{"Disable", v.Disable},
         {"IsAds", v.IsAds},
         {"Type", static_cast<int>(v.Type)},
         {"GridPosition", {{"x", v.GridPosition.x}, {"y", v.GridPosition.y}}},
         {"WorldPosition", Vec3Json(v.WorldPosition)},
         {"BlockSkewerId", v.BlockSkewerId},
         {"RowSkewerDatas", v.RowSkewerDatas}};
}

void from_json(const nlohmann::json& j, TrayData& v) {
    v.Disable = j.value("Disable", false);
    v.IsAds = j.value("IsAds", false);
    v.Type = static_cast<TrayType>(ReadInt(j, "Type", 0, 0, 2));
    // An absent position leaves the field as it was, which for a newly made tray is its default;
    // the other fields are set on every read.
    if (auto it = j.find("GridPosition"); it != j.end()) v.GridPosition = GridPositionFromJson(*it);
    if (auto it = j.find("WorldPosition"); it != j.end())
        v.WorldPosition = WorldPositionFromJson(*it);
    // An absent key gives -1, the lowest value accepted.
    v.BlockSkewerId = ReadInt(j, "BlockSkewerId", -1, -1, LevelLimits::MAX_ITEM_ID);
    // Emptied first, so a reused tray does not keep its old rows in front of the new ones.
    v.RowSkewerDatas.clear();
    ReadList(j, "RowSkewerDatas", LevelLimits::MAX_ROWS, "row",
             [&](const nlohmann::json& e) { v.RowSkewerDatas.push_back(e.get<RowSkewerData>()); });
}
