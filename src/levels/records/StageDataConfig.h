/*
 * Gathers everything a level file says about one level: its limit, trays, kinds and customer
 * orders. Equality covers all of it.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "levels/records/LimitData.h"
#include "levels/records/ShipperData.h"
#include "levels/records/TrayData.h"

struct StageDataConfig {
    std::string Id;
    ::LimitData LimitData;
    /* The leading :: reaches the type, which the member of the same name hides inside the struct. */
    std::vector<::TrayData> TrayData;
    /* Item ids the level may use; the level check reports others. */
    std::vector<int> ItemSet;
    ::ShipperData ShipperData;

    bool operator==(const StageDataConfig&) const = default;
};

void to_json(nlohmann::json& j, const StageDataConfig& v);
void from_json(const nlohmann::json& j, StageDataConfig& v);
