#include "levels/records/ItemDataSO.h"

#include <fstream>
#include <nlohmann/json.hpp>

std::optional<std::string> ItemDataSO::GetItemSprite(int ID) const {
    for (const auto& config : ItemConfigs)
        if (config.id == ID) return config.icon;
    return std::nullopt;
}

RecordResult<ItemDataSO> ItemDataSO::Load(const std::filesystem::path& file) {
    using Result = RecordResult<ItemDataSO>;
    std::ifstream in(file);
    if (!in) return Result::Fail(file.string() + ": cannot be opened");
    try {
        return Result::Ok(nlohmann::json::parse(in).get<ItemDataSO>());
    } catch (const nlohmann::json::exception& e) {
        return Result::Fail(file.string() + ": " + e.what());
    }
}

void to_json(nlohmann::json& j, const ItemConfig& v) {
    j = {{"id", v.id}, {"icon", v.icon}};
    if (!v.shape.empty()) j["shape"] = v.shape;
    if (v.hue >= 0) j["hue"] = v.hue;
}

void from_json(const nlohmann::json& j, ItemConfig& v) {
    v.id = j.at("id").get<int>();
    v.icon = j.at("icon").get<std::string>();
    v.shape = j.value("shape", std::string());
    const int hue = j.value("hue", -1);
    v.hue = hue >= 0 && hue < 360 ? hue : -1;
}

void to_json(nlohmann::json& j, const ItemDataSO& v) {
    j = {{"ItemConfigs", v.ItemConfigs}};
}

void from_json(const nlohmann::json& j, ItemDataSO& v) {
    v.ItemConfigs = j.at("ItemConfigs").get<std::vector<ItemConfig>>();
}
