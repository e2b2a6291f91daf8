#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "game/progression/RewardData.h"

// One booster as the shop and the booster bar show it.
struct BoosterDataConfig {
    std::string name;
    std::string icon;  // sprite name under sprites/
    std::string description;
    int price = 0;
    // Usable once the 0-based current level reaches this.
    int levelActive = 0;
    RewardType boosterType = RewardType::Booster1;
};

// The booster table: one record per booster, 1 to 4.
class BoosterDataSO {
  public:
    BoosterDataConfig Booster1Data;
    BoosterDataConfig Booster2Data;
    BoosterDataConfig Booster3Data;
    BoosterDataConfig Booster4Data;

    // Booster 1 to 4; the first record for any other number.
    const BoosterDataConfig& Booster(int booster) const;

    // Reads the table asset; one log line and nothing when it is missing or damaged.
    static std::optional<BoosterDataSO> Load(const std::string& assetPath);
    // The game's own table, read once.
    static const BoosterDataSO* Game();
};

// Booster 1 to 4's stock and its setter; other numbers read 0 and write nothing.
int BoosterStock(int booster);
void SetBoosterStock(int booster, int value);
// 1 to 4 for the booster reward types, 0 otherwise.
int BoosterOfReward(RewardType type);

void from_json(const nlohmann::json& j, BoosterDataConfig& v);
void from_json(const nlohmann::json& j, BoosterDataSO& v);
