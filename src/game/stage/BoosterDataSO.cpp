/*
 * Loads the booster table from JSON and maps booster numbers 1 to 4 onto table records, stored
 * amounts and reward types. Load turns the asset into a table or into nothing, and Game keeps the
 * result of one such load for all callers. The stock functions do not touch the table: they pass
 * straight through to BoosterData.
 */
#include "game/stage/BoosterDataSO.h"

#include <nlohmann/json.hpp>

#include "game/progression/BoosterData.h"
#include "platform/log/Log.h"
#include "platform/resources/JsonInt.h"
#include "platform/resources/Resources.h"

const BoosterDataConfig& BoosterDataSO::Booster(int booster) const {
    // The reference points into this table, so it must not outlive it.
    switch (booster) {
        case 2:
            return Booster2Data;
        case 3:
            return Booster3Data;
        case 4:
            return Booster4Data;
        default:
            return Booster1Data;
    }
}

std::optional<BoosterDataSO> BoosterDataSO::Load(const std::string& assetPath) {
    auto json = engine::LoadJsonAsset(assetPath);
    if (!json) return std::nullopt;
    try {
        // A missing key or a value of the wrong type throws from the from_json functions below;
        // the catch turns that into a log line and an empty result.
        return json->get<BoosterDataSO>();
    } catch (const nlohmann::json::exception& e) {
        engine::LogError("{}: {}", assetPath, e.what());
    }
    return std::nullopt;
}

const BoosterDataSO* BoosterDataSO::Game() {
    // The static is filled on the first call and keeps a failed load too, so after a failure later
    // calls return null without another try.
    static const std::optional<BoosterDataSO> table = Load("data/BoosterDataSO.json");
    return table ? &*table : nullptr;
}

int BoosterStock(int booster) {
    switch (booster) {
        case 1:
            return BoosterData::Booster1Amount();
        case 2:
            return BoosterData::Booster2Amount();
        case 3:
            return BoosterData::Booster3Amount();
        case 4:
            return BoosterData::Booster4Amount();
        default:
            return 0;
    }
}

void SetBoosterStock(int booster, int value) {
    switch (booster) {
        case 1:
            BoosterData::SetBooster1Amount(value);
            break;
        case 2:
            BoosterData::SetBooster2Amount(value);
            break;
        case 3:
            BoosterData::SetBooster3Amount(value);
            break;
        case 4:
            BoosterData::SetBooster4Amount(value);
            break;
        default:
            break;
    }
}

int BoosterOfReward(RewardType type) {
    switch (type) {
        case RewardType::Booster1:
            return 1;
        case RewardType::Booster2:
            return 2;
        case RewardType::Booster3:
            return 3;
        case RewardType::Booster4:
            return 4;
        default:
            return 0;
    }
}

void from_json(const nlohmann::json& j, BoosterDataConfig& v) {
    v.name = j.at("name").get<std::string>();
    v.icon = j.at("icon").get<std::string>();
    v.description = j.at("description").get<std::string>();
    v.price = engine::JsonInt(j.at("price"));
    v.levelActive = engine::JsonInt(j.at("levelActive"));
    // The asset stores the enum's number, so renumbering RewardType changes what existing assets
    // mean.
    v.boosterType = static_cast<RewardType>(engine::JsonInt(j.at("boosterType")));
}

void from_json(const nlohmann::json& j, BoosterDataSO& v) {
    // All four records are required: one that is absent or damaged throws, and Load then gives up
    // the whole table.
    v.Booster1Data = j.at("Booster1Data").get<BoosterDataConfig>();
    v.Booster2Data = j.at("Booster2Data").get<BoosterDataConfig>();
    v.Booster3Data = j.at("Booster3Data").get<BoosterDataConfig>();
    v.Booster4Data = j.at("Booster4Data").get<BoosterDataConfig>();
}
