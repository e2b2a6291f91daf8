/*
 * Reads the reward kinds, daily gift groups and reward icons from JSON assets and grants those
 * gifts to the profile. Kinds are loaded first, by name; groups then point at them, and granting a
 * group runs through its entries in order. Each kind either adds to a count, sets a flag or lets
 * an asset grant itself. The shipped tables are built on first use and kept for the rest of the
 * run, which keeps those pointers valid.
 */
#include "game/progression/RewardAssets.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/cosmetics/AssetsManager.h"
#include "game/progression/BoosterData.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/GameUtils.h"
#include "platform/log/Log.h"
#include "platform/resources/JsonInt.h"
#include "platform/resources/Resources.h"
#include "platform/store/KeyValueStore.h"

namespace {

// A key that has an accessor goes through it: its default (a new player's five hearts, the
// boosters' first stocks) is what a gift adds to, and the heart setter keeps the return times.
struct KeyAccessor {
    std::string_view key;
    int (*get)();
    void (*set)(int);
};
constexpr KeyAccessor ACCESSORS[] = {
    {"coin", &CurrencyData::Coin, &CurrencyData::SetCoin},
    {"heart", &CommonData::Heart, &CommonData::SetHeart},
    {"Booster1_Amount", &BoosterData::Booster1Amount, &BoosterData::SetBooster1Amount},
    {"Booster2_Amount", &BoosterData::Booster2Amount, &BoosterData::SetBooster2Amount},
    {"Booster3_Amount", &BoosterData::Booster3Amount, &BoosterData::SetBooster3Amount},
    {"Booster4_Amount", &BoosterData::Booster4Amount, &BoosterData::SetBooster4Amount},
};

// Keys must match exactly; null tells the caller to use the store directly.
const KeyAccessor* AccessorOf(std::string_view key) {
    for (const KeyAccessor& accessor : ACCESSORS)
        if (accessor.key == key) return &accessor;
    return nullptr;
}

}  // namespace

void RewardTypeSO::ReceiveReward(int value) const {
    // A value of 0 or less marks a gift without an amount, and the other overload emits no event.
    if (value <= 0) {
        ReceiveReward();
        return;
    }
    const KeyAccessor* accessor = AccessorOf(_key);
    const int held = accessor ? accessor->get() : engine::Store().GetInt(_key, 0);
    // With a cap of 10, holding 8 and receiving 5 gives 13, which is cut to 10. Holding 12 gives
    // 17, which becomes max(12, 10) = 12, so nothing is lost. A cap of 0 means no cap.
    int sum = GameUtils::SaturatingAdd(held, value);
    // The cap holds gifts back; it never takes away what the player already has.
    if (_maxValue > 0 && sum > _maxValue) sum = std::max(held, _maxValue);
    if (accessor)
        accessor->set(sum);
    else
        engine::Store().SetInt(_key, sum);
    // Emitted after the write, so that handlers read the new count.
    EventManager::EmitEvent(_eventType);
}

void RewardTypeSO::ReceiveReward() const {
    // The asset takes precedence over the key; without one, the key is set to 1 however often the
    // gift comes.
    if (_rewardAsset)
        _rewardAsset->HandleReward();
    else
        engine::Store().SetInt(_key, 1);
}

void RewardGroupSO::ReceiveReward() const {
    // An entry without a kind is skipped and the rest are still granted.
    for (const RewardContent& content : _rewardData)
        if (content.RewardType) content.RewardType->ReceiveReward(content.Value);
}

std::string RewardIconSO::GetSpriteIcon(RewardType type) const {
    for (const RewardIconConfig& config : RewardIconConfigs)
        if (config.rewardType == type) return config.icon;
    return {};
}

RewardIconSO RewardIconSO::Load(const std::string& assetPath) {
    RewardIconSO table;
    // A missing key or wrong type throws and is logged here. The list is assigned only once fully
    // read, so a damaged table stays empty and is not half filled.
    if (auto json = engine::LoadJsonAsset(assetPath)) try {
            table.RewardIconConfigs =
                json->at("RewardIconConfigs").get<std::vector<RewardIconConfig>>();
        } catch (const nlohmann::json::exception& e) {
            engine::LogError("{}: {}", assetPath, e.what());
        }
    return table;
}

const RewardIconSO& RewardIconSO::Shipped() {
    static const RewardIconSO shipped = Load("data/RewardIconSO.json");
    return shipped;
}

std::vector<RewardGroupSO> LoadDailyRewards(const std::string& assetPath,
                                            const std::map<std::string, RewardTypeSO>& types) {
    // The groups will hold pointers into `types`, so that map has to outlive them; a temporary
    // must not be passed.
    std::vector<RewardGroupSO> groups;
    engine::OneLinePerFile oneLine(assetPath);
    if (auto json = engine::LoadJsonAsset(assetPath)) try {
            // Groups are added one by one: if the third throws, the first two remain and the later
            // ones are not read. Day numbers of the groups kept are therefore unchanged.
            for (const nlohmann::json& group : json->at("_rewardData"))
                groups.push_back(ReadRewardGroup(group, types));
        } catch (const nlohmann::json::exception& e) {
            engine::LogError("{}: {}", assetPath, e.what());
        }
    return groups;
}

const std::vector<RewardGroupSO>& ShippedDailyRewards() {
    // Calling ShippedRewardTypes() inside this initializer completes the kinds first, so they are
    // also destroyed after the groups that point at them.
    static const std::vector<RewardGroupSO> shipped =
        LoadDailyRewards("data/DailyRewardSO.json", ShippedRewardTypes());
    return shipped;
}

std::map<std::string, RewardTypeSO> LoadRewardTypes(const std::string& assetPath) {
    std::map<std::string, RewardTypeSO> types;
    engine::OneLinePerFile oneLine(assetPath);
    if (auto json = engine::LoadJsonAsset(assetPath)) try {
            // Unlike the daily groups, the map is converted as a whole, so one damaged kind leaves
            // it empty.
            types = json->get<std::map<std::string, RewardTypeSO>>();
        } catch (const nlohmann::json::exception& e) {
            engine::LogError("{}: {}", assetPath, e.what());
        }
    return types;
}

const std::map<std::string, RewardTypeSO>& ShippedRewardTypes() {
    static const std::map<std::string, RewardTypeSO> shipped =
        LoadRewardTypes("data/RewardTypeSO.json");
    return shipped;
}

RewardGroupSO ReadRewardGroup(const nlohmann::json& j,
                              const std::map<std::string, RewardTypeSO>& types) {
    RewardGroupSO group;
    for (const nlohmann::json& entry : j.at("_rewardData")) {
        const std::string name = entry.at("RewardType").get<std::string>();
        auto type = types.find(name);
        // An unknown name costs only its own entry, while a missing field throws and makes the
        // caller lose the whole group.
        if (type == types.end()) {
            engine::LogError("reward group: no reward kind named \"{}\"", name);
            continue;
        }
        // Keeps the address of the map's own element; std::map does not move its elements when
        // others are added.
        group._rewardData.push_back({&type->second, engine::JsonInt(entry.at("Value"))});
    }
    return group;
}

void from_json(const nlohmann::json& j, RewardTypeSO& v) {
    v._preview = j.value("_preview", "");
    // The only field that must be present; the others fall back to defaults, and a `_maxValue`
    // left out means no cap.
    v._key = j.at("_key").get<std::string>();
    v._maxValue = engine::JsonInt(j, "_maxValue", 0);
    v._eventType = static_cast<EventManager::EVENT_TYPE>(engine::JsonInt(j, "_eventType", 0));
    // A skin kind names its skin by slot and id; the skin grants itself.
    if (j.contains("_skin")) {
        const auto slot =
            static_cast<Configs::SKIN_SLOT>(engine::JsonInt(j.at("_skin").at("slot")));
        const int id = engine::JsonInt(j.at("_skin").at("id"));
        const auto& shipped = AssetsManager::Shipped();
        const auto place = static_cast<std::size_t>(slot);
        // The slot comes from the file, so it is checked against the table's size before it is
        // used as an index. A skin that is not found leaves the asset null, and the kind then
        // grants its flag instead.
        v._rewardAsset = place < shipped.size() ? shipped[place].GetSkin(id) : nullptr;
        if (!v._rewardAsset) engine::LogError("reward kind: no skin {} in slot {}", id, place);
    }
}

void from_json(const nlohmann::json& j, RewardIconConfig& v) {
    // Both fields are required, so an entry lacking one makes the whole icon table load as empty.
    v.rewardType = static_cast<RewardType>(engine::JsonInt(j.at("rewardType")));
    v.icon = j.at("icon").get<std::string>();
}
