/*
 * Reads and writes the skewer picture table as JSON and looks up icons by id. Load passes the
 * file's text through the parser to the table's from_json, which reads each entry with the one for
 * ItemConfig.
 */
#include "levels/records/ItemDataSO.h"

#include <nlohmann/json.hpp>

#include "levels/records/LevelLimits.h"
#include "levels/records/RecordFile.h"
#include "levels/records/RecordNumbers.h"

std::optional<std::string> ItemDataSO::GetItemSprite(int ID) const {
    for (const auto& config : ItemConfigs)
        if (config.id == ID) return config.icon;
    return std::nullopt;
}

RecordResult<ItemDataSO> ItemDataSO::Load(const std::filesystem::path& file) {
    return LoadRecordFile<ItemDataSO>(file, [](const std::string& text) {
        return RecordResult<ItemDataSO>::Ok(engine::ParseJson(text).get<ItemDataSO>());
    });
}

void to_json(nlohmann::json& j, const ItemConfig& v) {
    j = {{"id", v.id}, {"icon", v.icon}};
    // Unknown shape and hue are left out; reading puts back the empty string and -1, so an entry
    // survives a round trip.
    if (!v.shape.empty()) j["shape"] = v.shape;
    if (v.hue >= 0) j["hue"] = v.hue;
}

void from_json(const nlohmann::json& j, ItemConfig& v) {
    // `id` and `icon` are required, as `at` throws when a key is missing.
    v.id = ToInt(j.at("id"), 0, LevelLimits::MAX_ITEM_ID, "id");
    v.icon = j.at("icon").get<std::string>();
    v.shape = j.value("shape", std::string());
    v.hue = ReadInt(j, "hue", -1, -1, 359);
}

void to_json(nlohmann::json& j, const ItemDataSO& v) {
    j = {{"ItemConfigs", v.ItemConfigs}};
}

void from_json(const nlohmann::json& j, ItemDataSO& v) {
    if (!j.contains("ItemConfigs")) throw RecordRangeError("no ItemConfigs list");
    v.ItemConfigs.clear();
    // Ids run from 0 to MAX_ITEM_ID, so the cap leaves room for one entry per id. Repeated ids are
    // not refused here.
    ReadList(j, "ItemConfigs", LevelLimits::MAX_ITEM_ID + 1, "item",
             [&](const nlohmann::json& e) { v.ItemConfigs.push_back(e.get<ItemConfig>()); });
}
