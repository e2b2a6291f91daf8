#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/progression/RewardData.h"

// A chest promised at a level number (counted from 1: the wins after that win).
struct FixedLevelReward {
    int level = 0;
    std::vector<RewardData> rewards;
};

// The win-streak chest table: chests at special level numbers, and an ordinary chest every
// StepLevelReward wins.
class ChestDataSO {
  public:
    std::vector<FixedLevelReward> SpecialLevelRewards;  // increasing level order
    int StepLevelReward = 5;
    std::vector<RewardData> Rewards;

    // The level of the first special entry above `level`; -1 when there is none.
    int GetNearestSpecialLevelReward(int level) const;
    // The level of the last special entry below `level`; 0 when there is none.
    int GetPreSpecialLevelReward(int level) const;
    // The chest a win earns: the special entry at `level` (the wins so far), else the ordinary
    // chest when `streak` reached the step; empty when the win earns none.
    std::vector<RewardData> ChestOf(int level, int streak) const;

    // Reads the table asset; one log line and nothing when it is missing or damaged.
    static std::optional<ChestDataSO> Load(const std::string& assetPath);
};

void from_json(const nlohmann::json& j, RewardData& v);
void from_json(const nlohmann::json& j, FixedLevelReward& v);
void from_json(const nlohmann::json& j, ChestDataSO& v);
