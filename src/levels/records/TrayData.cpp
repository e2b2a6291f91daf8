#include "levels/records/TrayData.h"

#include <nlohmann/json.hpp>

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

engine::Vec3 Vec3FromJson(const nlohmann::json& j) {
    return {j.value("x", 0.f), j.value("y", 0.f), j.value("z", 0.f)};
}

}  // namespace

void to_json(nlohmann::json& j, const TrayData& v) {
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
    v.Type = static_cast<TrayType>(j.value("Type", 0));
    if (auto it = j.find("GridPosition"); it != j.end())
        v.GridPosition = {it->value("x", 0), it->value("y", 0)};
    if (auto it = j.find("WorldPosition"); it != j.end()) v.WorldPosition = Vec3FromJson(*it);
    v.BlockSkewerId = j.value("BlockSkewerId", -1);
    v.RowSkewerDatas = j.value("RowSkewerDatas", std::vector<RowSkewerData>{});
}
