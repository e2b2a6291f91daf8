#include "game/progression/ChestDataSO.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

int ChestDataSO::GetNearestSpecialLevelReward(int level) const {
    for (const FixedLevelReward& entry : SpecialLevelRewards)
        if (entry.level > level) return entry.level;
    return -1;
}

int ChestDataSO::GetPreSpecialLevelReward(int level) const {
    int previous = 0;
    for (const FixedLevelReward& entry : SpecialLevelRewards)
        if (entry.level < level) previous = entry.level;
    return previous;
}

std::optional<ChestDataSO> ChestDataSO::Load(const std::string& assetPath) {
    auto json = engine::LoadJsonAsset(assetPath);
    if (!json) return std::nullopt;
    try {
        ChestDataSO table = json->get<ChestDataSO>();
        if (table.StepLevelReward > 0) return table;
        engine::LogError("{}: StepLevelReward must be above 0", assetPath);
    } catch (const nlohmann::json::exception& e) {
        engine::LogError("{}: {}", assetPath, e.what());
    }
    return std::nullopt;
}

void from_json(const nlohmann::json& j, RewardData& v) {
    v.type = static_cast<RewardType>(j.at("type").get<int32_t>());
    v.amount = j.at("amount").get<int32_t>();
    v.items = j.value("items", std::vector<int32_t>{});
}

void from_json(const nlohmann::json& j, FixedLevelReward& v) {
    v.level = j.at("level").get<int>();
    v.rewards = j.at("rewards").get<std::vector<RewardData>>();
}

void from_json(const nlohmann::json& j, ChestDataSO& v) {
    v.SpecialLevelRewards = j.at("SpecialLevelRewards").get<std::vector<FixedLevelReward>>();
    v.StepLevelReward = j.at("StepLevelReward").get<int>();
    v.Rewards = j.at("Rewards").get<std::vector<RewardData>>();
}
