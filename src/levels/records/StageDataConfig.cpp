#include "levels/records/StageDataConfig.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& j, const StageDataConfig& v) {
    j = {{"Id", v.Id},
         {"LimitData", v.LimitData},
         {"TrayData", v.TrayData},
         {"ItemSet", v.ItemSet},
         {"ShipperData", v.ShipperData}};
}

void from_json(const nlohmann::json& j, StageDataConfig& v) {
    v.Id = j.value("Id", std::string{});
    v.LimitData = j.value("LimitData", LimitData{});
    v.TrayData = j.value("TrayData", std::vector<TrayData>{});
    v.ItemSet = j.value("ItemSet", std::vector<int>{});
    v.ShipperData = j.value("ShipperData", ShipperData{});
}
