/*
 * Pays rewards out to the player's stored profile and picks random skins for them. A list of
 * records goes through GetReward, which settles the skin and hat kinds itself and hands the other
 * kinds to GetAmountReward; that reads a count, adds to it with SaturatingAdd and writes it back.
 * Nothing is held here between calls: the counts and unlocks live in the store and the data
 * classes. Showing the rewards is a separate call from granting them.
 */
#include "game/progression/GameUtils.h"

#include <fmt/format.h>

#include <array>
#include <limits>

#include "core/Configs.h"
#include "game/cosmetics/AssetsManager.h"
#include "game/cosmetics/GalleryData.h"
#include "game/progression/BoosterData.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/RewardCollectPopup.h"
#include "game/shell/popup/UIManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/Random.h"

namespace GameUtils {
namespace {

constexpr int RANDOM_HAT_ID = 2;
constexpr int FREE_HAT_ID = 1;
constexpr std::array SLOTS{Configs::SKIN_SLOT::FACE, Configs::SKIN_SLOT::GRILLER,
                           Configs::SKIN_SLOT::HAT, Configs::SKIN_SLOT::OUTFIT};

void UnlockHat(int id) {
    engine::Store().SetInt(SkinDataSO::UnlockKey(Configs::SKIN_SLOT::HAT, id), 1);
}

}  // namespace

// The sum is taken in a wider type because overflowing an int addition is undefined behaviour.
// 2147483647 + 1 becomes 2147483648 there and comes back as 2147483647.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

void GetAmountReward(RewardType type, int amount) {
    switch (type) {
        case RewardType::Coin:
            CurrencyData::SetCoin(SaturatingAdd(CurrencyData::Coin(), amount));
            break;
        case RewardType::Heart:
            CommonData::SetHeart(SaturatingAdd(CommonData::Heart(), amount));
            break;
        case RewardType::Booster1:
            BoosterData::SetBooster1Amount(SaturatingAdd(BoosterData::Booster1Amount(), amount));
            break;
        case RewardType::Booster2:
            BoosterData::SetBooster2Amount(SaturatingAdd(BoosterData::Booster2Amount(), amount));
            break;
        case RewardType::Booster3:
            BoosterData::SetBooster3Amount(SaturatingAdd(BoosterData::Booster3Amount(), amount));
            break;
        case RewardType::Booster4:
            BoosterData::SetBooster4Amount(SaturatingAdd(BoosterData::Booster4Amount(), amount));
            break;
        case RewardType::UpperLimit:
            CommonData::SetUpperLimitAmount(SaturatingAdd(CommonData::UpperLimitAmount(), amount));
            break;
        // Kinds without a plain count, such as SkinRandom, end here and change nothing.
        default:
            break;
    }
}

void GetReward(const std::vector<RewardData>& rewards, std::vector<const SkinDataSO*>* skinsData) {
    for (const RewardData& reward : rewards) {
        switch (reward.type) {
            case RewardType::SkinRandom:
                if (const SkinDataSO* skin = GetRandomSkin()) {
                    // The skin is granted before the next record is handled, so a second
                    // SkinRandom in the same list draws from what is then still locked. With
                    // nothing left to draw, the record adds nothing to `skinsData`.
                    skin->HandleReward();
                    if (skinsData) skinsData->push_back(skin);
                }
                break;
            case RewardType::HatRandom:
                UnlockHat(RANDOM_HAT_ID);
                break;
            case RewardType::HatFree:
                UnlockHat(FREE_HAT_ID);
                break;
            default:
                GetAmountReward(reward.type, reward.amount);
                break;
        }
        // Runs after the switch for every kind, so a coin record can carry skewer unlocks as well.
        for (int kind : reward.items) GalleryData::AddSkewerUnlock(kind);
    }
}

const SkinDataSO* GetRandomSkin() {
    const AssetsManager* assets = AssetsManager::Instance();
    if (!assets) return nullptr;
    std::vector<const SkinDataSO*> candidates;
    // Locked skins of all the listed slots go into one pool: 3 locked faces and 1 locked hat give
    // 4 candidates. Only the presence of the unlock key counts, not its value.
    for (Configs::SKIN_SLOT slot : SLOTS)
        if (const std::vector<SkinDataSO>* skins = assets->GetSkins(slot))
            for (const SkinDataSO& skin : *skins)
                if (!engine::Store().HasKey(skin.UnlockKey())) candidates.push_back(&skin);
    // Keeps the draw below from being asked for an index into an empty list.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(
        engine::Rng().Below(static_cast<int>(candidates.size())))];
}

void ShowPopupReward(const std::vector<RewardData>& rewards,
                     const std::map<std::string, int>* additions) {
    // A missing manager, popup or component ends the call quietly; rewards already granted are not
    // affected.
    UIManager* ui = UIManager::Instance();
    engine::GameObject* popup = ui ? ui->ShowRewardCollectPopup() : nullptr;
    if (auto* collect = popup ? popup->GetComponent<RewardCollectPopup>() : nullptr)
        collect->Init(rewards, additions);
}

}  // namespace GameUtils
