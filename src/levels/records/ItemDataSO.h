#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "levels/records/RecordResult.h"

// One skewer kind and its picture (a sprite path relative to the assets folder), with the
// piece shape and hue (degrees, -1 unknown) that tell it apart from other kinds.
struct ItemConfig {
    ItemConfig() = default;
    ItemConfig(int id_, std::string icon_, std::string shape_ = {}, int hue_ = -1)
        : id(id_), icon(std::move(icon_)), shape(std::move(shape_)), hue(hue_) {}

    int id = 0;
    std::string icon;
    std::string shape;
    int hue = -1;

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
