#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "levels/records/RecordResult.h"

// One skewer kind and its picture (a sprite path relative to the assets folder).
struct ItemConfig {
    int id = 0;
    std::string icon;

    bool operator==(const ItemConfig&) const = default;
};

// The skewer picture table.
class ItemDataSO {
  public:
    std::vector<ItemConfig> ItemConfigs;

    // The icon of the first entry with this id; nothing when no entry has it.
    std::optional<std::string> GetItemSprite(int ID) const;

    static RecordResult<ItemDataSO> Load(const std::filesystem::path& file);
};

void to_json(nlohmann::json& j, const ItemConfig& v);
void from_json(const nlohmann::json& j, ItemConfig& v);
void to_json(nlohmann::json& j, const ItemDataSO& v);
void from_json(const nlohmann::json& j, ItemDataSO& v);
