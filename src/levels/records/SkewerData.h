#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

// One slot of one row: a level item id (negative: the slot is empty) and whether it waits covered.
struct SkewerData {
    int ID = -1;
    bool IsSecret = false;

    bool IsEmpty() const { return ID < 0; }
    bool operator==(const SkewerData&) const = default;
};

// One row of a tray, entry i belonging to slot i.
struct RowSkewerData {
    std::vector<SkewerData> SkewerDatas;

    bool HasAnySkewer() const;
    bool operator==(const RowSkewerData&) const = default;
};

void to_json(nlohmann::json& j, const SkewerData& v);
void from_json(const nlohmann::json& j, SkewerData& v);
void to_json(nlohmann::json& j, const RowSkewerData& v);
void from_json(const nlohmann::json& j, RowSkewerData& v);
