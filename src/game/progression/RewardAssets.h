#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "game/progression/IRewardHandler.h"
#include "game/progression/RewardData.h"

// A reward kind of the daily gifts: the store key it changes, an optional cap, the event that
// announces the change, and optionally an asset that grants itself instead.
class RewardTypeSO {
  public:
    const std::string& Preview() const { return _preview; }

    // Adds `value` under the key (capped to 0.._maxValue when a cap is set) and emits the
    // event; a key with an accessor (coins, hearts, boosters) is read and written through it.
    // A value of 0 or less grants the flag or the asset instead.
    void ReceiveReward(int value) const;
    void ReceiveReward() const;

    std::string _preview;
    std::string _key;
    int _maxValue = 0;
    EventManager::EVENT_TYPE _eventType = EventManager::EVENT_TYPE::RESET;
    const IRewardHandler* _rewardAsset = nullptr;
};

struct RewardContent {
    const RewardTypeSO* RewardType = nullptr;
    int Value = 0;
};

// One day's gift: several kinds with their values, granted in order.
class RewardGroupSO {
  public:
    const std::vector<RewardContent>& RewardData() const { return _rewardData; }
    void ReceiveReward() const;

    std::vector<RewardContent> _rewardData;
};

// The picture of each reward kind.
struct RewardIconConfig {
    RewardType rewardType = RewardType::Coin;
    std::string icon;
};

class RewardIconSO {
  public:
    // The icon of the first config of that kind; empty when there is none.
    std::string GetSpriteIcon(RewardType type) const;

    // The shipped table (assets/data/RewardIconSO.json), read once; empty when it is missing.
    static const RewardIconSO& Shipped();
    // A table asset; one log line and an empty table when it is missing or damaged.
    static RewardIconSO Load(const std::string& assetPath);

    std::vector<RewardIconConfig> RewardIconConfigs;
};

// The shipped reward kinds by name (assets/data/RewardTypeSO.json), read once.
const std::map<std::string, RewardTypeSO>& ShippedRewardTypes();
// The fortnight of daily gifts (assets/data/DailyRewardSO.json), one group a day, read once.
const std::vector<RewardGroupSO>& ShippedDailyRewards();
// The same from any asset: one log line and what was read so far when it is damaged.
std::map<std::string, RewardTypeSO> LoadRewardTypes(const std::string& assetPath);
std::vector<RewardGroupSO> LoadDailyRewards(const std::string& assetPath,
                                            const std::map<std::string, RewardTypeSO>& types);
// A group read from `{"_rewardData": [{"RewardType": name, "Value": n}, ...]}`, its kinds
// looked up in `types`; an unknown name is one line and the entry is left out.
RewardGroupSO ReadRewardGroup(const nlohmann::json& j,
                              const std::map<std::string, RewardTypeSO>& types);

void from_json(const nlohmann::json& j, RewardTypeSO& v);
void from_json(const nlohmann::json& j, RewardIconConfig& v);
