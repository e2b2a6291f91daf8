#include "levels/records/ShipperData.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& j, const ShipperDataDetail& v) {
    j = {{"ItemAmount", v.ItemAmount}, {"Second", v.Second}, {"Layer", static_cast<int>(v.Layer)}};
}

void from_json(const nlohmann::json& j, ShipperDataDetail& v) {
    v.ItemAmount = j.value("ItemAmount", 1);
    v.Second = j.value("Second", 60);
    v.Layer = static_cast<ItemShipperOption>(j.value("Layer", 0));
}

void to_json(nlohmann::json& j, const ShipperData& v) {
    j = {{"Active", v.Active},
         {"PercentMergedItem", v.PercentMergedItem},
         {"ShipperDataDetails", v.ShipperDataDetails}};
}

void from_json(const nlohmann::json& j, ShipperData& v) {
    v.Active = j.value("Active", false);
    v.PercentMergedItem = j.value("PercentMergedItem", 0);
    v.ShipperDataDetails = j.value("ShipperDataDetails", std::vector<ShipperDataDetail>{});
}
