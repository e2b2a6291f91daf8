/*
 * Holds one tray of a level as plain data, with its type, positions, lock, advert flag and rows,
 * compared field by field and converted to and from JSON.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "levels/records/SkewerData.h"
#include "platform/math/Math.h"

enum class TrayType { Triple = 0, Single = 1, Double = 2 };

// Slots of the tray template a type spawns; unknown values spawn the double template.
int SlotCount(TrayType type);

struct Vector2Int {
    int x = 0, y = 0;
    bool operator==(const Vector2Int&) const = default;
};

struct TrayData {
    bool Disable = false;
    bool IsAds = false;
    TrayType Type = TrayType::Triple;
    Vector2Int GridPosition;
    engine::Vec3 WorldPosition;
    // An id of 0 already locks the tray, so the unlocked default has to stay negative.
    int BlockSkewerId = -1;
    std::vector<RowSkewerData> RowSkewerDatas;

    bool IsSkewerLocked() const { return BlockSkewerId >= 0; }
    bool operator==(const TrayData&) const = default;
};

void to_json(nlohmann::json& j, const TrayData& v);
void from_json(const nlohmann::json& j, TrayData& v);
