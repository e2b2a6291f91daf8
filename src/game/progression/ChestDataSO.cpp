/*
 * Loads the chest table from JSON and picks the chest for a level number and streak. Load parses
 * through the from_json overloads below and hands out a table only once its step is checked.
 */
#include "game/progression/ChestDataSO.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/resources/JsonInt.h"
#include "platform/resources/Resources.h"

// Stops at the first match, which is the nearest only while entries rise by level: with 10, 20, 30
// and level 10 it gives 20.
int ChestDataSO::GetNearestSpecialLevelReward(int level) const {
    for (const FixedLevelReward& entry : SpecialLevelRewards)
        if (entry.level > level) return entry.level;
    return -1;
}

// Keeps the last match, so it needs the same order: with 10, 20, 30 and level 20 it gives 10.
int ChestDataSO::GetPreSpecialLevelReward(int level) const {
    int previous = 0;
    for (const FixedLevelReward& entry : SpecialLevelRewards)
        if (entry.level < level) previous = entry.level;
    return previous;
}

std::vector<RewardData> ChestDataSO::ChestOf(int level, int streak) const {
    // A special entry wins even when the streak also stands at the step.
    for (const FixedLevelReward& entry : SpecialLevelRewards)
        if (entry.level == level) return entry.rewards;
    if (streak == StepLevelReward) return Rewards;
    return {};
}

std::optional<ChestDataSO> ChestDataSO::Load(const std::string& assetPath) {
    auto json = engine::LoadJsonAsset(assetPath);
    if (!json) return std::nullopt;
    try {
        ChestDataSO table = json->get<ChestDataSO>();
        // A step of 0 would match a streak of 0 in ChestOf.
        if (table.StepLevelReward > 0) return table;
        engine::LogError("{}: StepLevelReward must be above 0", assetPath);
    } catch (const nlohmann::json::exception& e) {
        engine::LogError("{}: {}", assetPath, e.what());
    }
    return std::nullopt;
}

void from_json(const nlohmann::json& j, RewardData& v) {
    v.type = static_cast<RewardType>(engine::JsonInt(j.at("type")));
    v.amount = engine::JsonInt(j.at("amount"));
    v.items = engine::JsonInts(j, "items");
}

void from_json(const nlohmann::json& j, FixedLevelReward& v) {
    v.level = engine::JsonInt(j.at("level"));
    v.rewards = j.at("rewards").get<std::vector<RewardData>>();
}

void from_json(const nlohmann::json& j, ChestDataSO& v) {
    v.SpecialLevelRewards = j.at("SpecialLevelRewards").get<std::vector<FixedLevelReward>>();
    v.StepLevelReward = engine::JsonInt(j.at("StepLevelReward"));
    v.Rewards = j.at("Rewards").get<std::vector<RewardData>>();
}
