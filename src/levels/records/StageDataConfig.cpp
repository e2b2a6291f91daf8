/*
 * Converts one level's whole configuration to and from JSON by handing each part to that part's
 * own conversion. Errors are thrown, not returned, and the caller that parses the level turns them
 * into a message.
 */
#include "levels/records/StageDataConfig.h"

#include <nlohmann/json.hpp>

#include "levels/records/LevelLimits.h"
#include "levels/records/RecordNumbers.h"

void to_json(nlohmann::json& j, const StageDataConfig& v) {
    j = {{"Id", v.Id},
         {"LimitData", v.LimitData},
         {"TrayData", v.TrayData},
         {"ItemSet", v.ItemSet},
         {"ShipperData", v.ShipperData}};
}

void from_json(const nlohmann::json& j, StageDataConfig& v) {
    v.Id = j.value("Id", std::string{});
    // An absent key gives the default limit; a present one goes through LimitData's from_json and
    // its range checks.
    v.LimitData = j.value("LimitData", LimitData{});
    v.TrayData.clear();
    ReadList(j, "TrayData", LevelLimits::MAX_TRAYS, "tray",
             [&](const nlohmann::json& e) { v.TrayData.push_back(e.get<TrayData>()); });
    v.ItemSet.clear();
    ReadList(j, "ItemSet", LevelLimits::MAX_KINDS, "ItemSet entry", [&](const nlohmann::json& e) {
        // A third entry of 1200 fails as "ItemSet entry 2: id is 1200, outside 0..999". Duplicates
        // pass and are left to the level check.
        v.ItemSet.push_back(ToInt(e, 0, LevelLimits::MAX_ITEM_ID, "id"));
    });
    v.ShipperData = j.value("ShipperData", ShipperData{});
}
