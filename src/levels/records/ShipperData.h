/*
 * Holds a level's customer orders as plain values that compare field by field. An absent key in a
 * level file gives the value a field starts with here.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

// Where a customer's ordered kinds are drawn from.
enum class ItemShipperOption { Random = 0, FirstLayer = 1, DeepLayer = 2 };

struct ShipperDataDetail {
    // Number of kinds the order asks for; the level check wants 1 up to the size of ItemSet.
    int ItemAmount = 1;
    // Countdown in seconds.
    int Second = 60;
    ItemShipperOption Layer = ItemShipperOption::Random;

    bool operator==(const ShipperDataDetail&) const = default;
};

struct ShipperData {
    // While false, the level check passes over the orders.
    bool Active = false;
    int PercentMergedItem = 0;
    std::vector<ShipperDataDetail> ShipperDataDetails;

    bool operator==(const ShipperData&) const = default;
};

void to_json(nlohmann::json& j, const ShipperDataDetail& v);
void from_json(const nlohmann::json& j, ShipperDataDetail& v);
void to_json(nlohmann::json& j, const ShipperData& v);
void from_json(const nlohmann::json& j, ShipperData& v);
