/*
 * Converts customer orders to and from JSON. An absent key takes the default its struct declares,
 * and a number out of range throws, with the order's index put in front by ReadList.
 */
#include "levels/records/ShipperData.h"

#include <nlohmann/json.hpp>

#include "levels/records/LevelLimits.h"
#include "levels/records/RecordNumbers.h"

void to_json(nlohmann::json& j, const ShipperDataDetail& v) {
    j = {{"ItemAmount", v.ItemAmount}, {"Second", v.Second}, {"Layer", static_cast<int>(v.Layer)}};
}

void from_json(const nlohmann::json& j, ShipperDataDetail& v) {
    // Zero passes here and in Second; the level check reports it later, so such a level still
    // loads.
    v.ItemAmount = ReadInt(j, "ItemAmount", 1, 0, LevelLimits::MAX_KINDS);
    v.Second = ReadInt(j, "Second", 60, 0, LevelLimits::MAX_SECONDS);
    // The bounds match the enum's values, so the cast yields a named option.
    v.Layer = static_cast<ItemShipperOption>(ReadInt(j, "Layer", 0, 0, 2));
}

void to_json(nlohmann::json& j, const ShipperData& v) {
    j = {{"Active", v.Active},
         {"PercentMergedItem", v.PercentMergedItem},
         {"ShipperDataDetails", v.ShipperDataDetails}};
}

void from_json(const nlohmann::json& j, ShipperData& v) {
    v.Active = j.value("Active", false);
    v.PercentMergedItem = ReadInt(j, "PercentMergedItem", 0, 0, 100);
    // Cleared first, so reading into a used object does not append to its old orders.
    v.ShipperDataDetails.clear();
    ReadList(j, "ShipperDataDetails", LevelLimits::MAX_ORDERS, "order",
             [&](const nlohmann::json& e) {
                 v.ShipperDataDetails.push_back(e.get<ShipperDataDetail>());
             });
}
