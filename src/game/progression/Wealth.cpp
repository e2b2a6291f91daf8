/*
 * Moves coins, hearts, boosters, streaks and claims between the static data classes, with a
 * StoreTransaction opened ahead of the first check or write wherever several values change.
 * Purchases call Pay first and return false before granting anything if it refuses. A level that
 * ends without a win goes through SettleUnwonLevel; at start-up SettleLevelLeftUnfinished does the
 * same for a lose flag that is still set, and stores the level number until
 * ForgetLevelLeftUnfinished zeroes it. Coin, heart, booster and streak additions made here use
 * SaturatingAdd.
 */
#include "game/progression/Wealth.h"

#include <algorithm>

#include "core/EventManager.h"
#include "game/progression/ChestData.h"
#include "game/progression/ChestDataSO.h"
#include "game/progression/ChestPopup.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/DailyRewardClock.h"
#include "game/progression/DailyTaskData.h"
#include "game/progression/GameUtils.h"
#include "game/progression/PlayerClock.h"
#include "game/progression/RewardAssets.h"
#include "game/progression/UserData.h"
#include "game/stage/BoosterDataSO.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace {
constexpr std::string_view kLeftUnfinished = "left_level_unfinished";

void AddHeart() {
    CommonData::SetHeart(GameUtils::SaturatingAdd(CommonData::Heart(), 1));
}

// The balance is compared before the write, so a refused price leaves the coins as they were. With
// 100 coins a price of 100 passes and leaves 0; a price of 101 is refused.
bool Pay(int price) {
    const int coins = CurrencyData::Coin();
    if (coins < price) return false;
    CurrencyData::SetCoin(coins - price);
    return true;
}
}  // namespace

// The flag is cleared in the same transaction as the heart, so the next start-up finds nothing to
// settle and takes no second heart.
void Wealth::SettleUnwonLevel() {
    engine::StoreTransaction together;
    CommonData::SetHeart(CommonData::Heart() - 1);
    CommonData::SetIsLoseLastTime(false);
}

bool Wealth::SettleLevelLeftUnfinished() {
    if (!CommonData::IsLoseLastTime()) return false;
    // One above CurrentLevel(), so a player at 0 is told of level 1 and a stored 0 stays free to
    // mean "none".
    const int level = UserData::CurrentLevel() + 1;
    {
        // Opened around SettleUnwonLevel, which opens its own, so that the heart, the flag and the
        // level number belong together.
        engine::StoreTransaction together;
        SettleUnwonLevel();
        engine::Store().SetInt(kLeftUnfinished, level);
    }
    engine::Log("level {} was left unfinished: 1 heart used", level);
    return true;
}

int Wealth::LevelLeftUnfinished() {
    return std::max(0, engine::Store().GetInt(kLeftUnfinished, 0));
}

void Wealth::ForgetLevelLeftUnfinished() {
    // Zero is written only when a level is waiting, which spares the store a needless write.
    if (LevelLeftUnfinished() > 0) engine::Store().SetInt(kLeftUnfinished, 0);
}

bool Wealth::BuyHeartWithCoins(int price) {
    engine::StoreTransaction together;
    if (!Pay(price)) return false;
    AddHeart();
    return true;
}

void Wealth::GrantHeart() {
    AddHeart();
}

bool Wealth::BuyTimeWithCoins(int price) {
    engine::StoreTransaction together;
    if (!Pay(price)) return false;
    CommonData::SetIsLoseLastTime(false);
    return true;
}

bool Wealth::BuyBoosterWithCoins(int booster, int price, int amount) {
    engine::StoreTransaction together;
    if (!Pay(price)) return false;
    GrantBooster(booster, amount);
    return true;
}

void Wealth::GrantBooster(int booster, int amount) {
    if (booster < 1 || booster > 4) return;
    SetBoosterStock(booster, GameUtils::SaturatingAdd(BoosterStock(booster), amount));
}

Wealth::WinRecord Wealth::RecordWin(const ChestDataSO* chests) {
    engine::StoreTransaction together;
    WinRecord won;
    // The level moves on first because ChestOf is asked with the new number: a win at 4 looks up
    // the chest of 5.
    UserData::SetCurrentLevel(UserData::CurrentLevel() + 1);
    CommonData::SetIsLoseLastTime(false);
    CommonData::SetJustWin(true);
    won.streak = GameUtils::SaturatingAdd(ChestData::WinLevelRewardStreak(), 1);
    ChestData::SetWinLevelRewardStreak(won.streak);
    if (chests) won.chest = chests->ChestOf(UserData::CurrentLevel(), won.streak);
    // A granted chest restarts the stored streak, while won.streak keeps the count that filled it.
    // If the chest comes at 3, the caller gets 3 and the store holds 0.
    if (!won.chest.empty()) {
        GameUtils::GetReward(won.chest, nullptr);
        ChestData::SetWinLevelRewardStreak(0);
    }
    return won;
}

void Wealth::GrantWinCoins(int coins) {
    CurrencyData::SetCoin(GameUtils::SaturatingAdd(CurrencyData::Coin(), coins));
}

void Wealth::DoubleChest(const std::vector<RewardData>& rewards) {
    engine::StoreTransaction together;
    for (const RewardData& reward : rewards)
        if (ChestPopup::CanDouble(reward.type))
            GameUtils::GetAmountReward(reward.type, reward.amount);
}

bool Wealth::ClaimDailyGift(const RewardGroupSO* group, int groups) {
    engine::StoreTransaction together;
    // `groups` caps the number of claims: with 7 groups a count of 6 still passes and becomes 7,
    // after which every call is refused.
    if (!Utils::CheckValidDailyReward() || UserData::DailyRewardCount() >= groups) return false;
    if (group) group->ReceiveReward();
    Utils::StampDailyReward();
    UserData::SetDailyRewardCount(UserData::DailyRewardCount() + 1);
    return true;
}

bool Wealth::ClaimTask(int taskId, const std::vector<RewardData>& rewards, bool done) {
    engine::StoreTransaction together;
    if (!done || DailyTaskData::IsClaimed(taskId)) return false;
    GameUtils::GetReward(rewards, nullptr);
    // The next reset waits for a local day that began after this claim, whatever the clock
    // or the time zone does meanwhile.
    DailyTaskData& day = DailyTaskData::GetData();
    // The later of the two times is kept, so a clock set back cannot move LastDay to an earlier
    // one.
    day.LastDay = std::max(day.LastDay, PlayerClock::NowUtc());
    PlayerClock::RememberNow();
    DailyTaskData::AddTaskClaimed(taskId);
    return true;
}
