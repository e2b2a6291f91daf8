#pragma once

#include <vector>

#include "game/progression/RewardData.h"

class ChestDataSO;
class RewardGroupSO;

// Every grant and spend of the player's wealth that touches more than one key, each one store
// transaction: a kill leaves all of it or none, so nothing is charged twice, lost or doubled.
// The popups call these and only draw the result.
class Wealth {
  public:
    // A level ended unwon (lost, left from its settings, or left unsettled by the last run): one
    // heart, never below none, and the level settled.
    static void SettleUnwonLevel();
    // At start-up: the level the last run left unsettled costs its heart now, and the home
    // screen is told which level it was. False when nothing was left unsettled.
    static bool SettleLevelLeftUnfinished();
    // The level number of the last level left unfinished that the player has not been told of
    // yet; 0 when none. Forget() once the notice was shown.
    static int LevelLeftUnfinished();
    static void ForgetLevelLeftUnfinished();

    // One heart more, bought with coins; false (nothing spent) when coins fall short.
    static bool BuyHeartWithCoins(int price);
    // One heart more (an advert watched).
    static void GrantHeart();
    // Time bought after the countdown ran out: the coins, and the level no longer counted lost.
    // False (nothing spent) when coins fall short.
    static bool BuyTimeWithCoins(int price);
    // `amount` of booster 1..4, bought with coins; false when coins fall short.
    static bool BuyBoosterWithCoins(int booster, int price, int amount);
    static void GrantBooster(int booster, int amount);

    // A won level: the next level, the flags, the streak, and the chest it fills, granted at
    // once so that quitting before the chest opens loses nothing.
    struct WinRecord {
        int streak = 0;                 // wins toward the chest, this one counted
        std::vector<RewardData> chest;  // what the chest granted; empty when none
    };
    static WinRecord RecordWin(const ChestDataSO* chests);
    // The coins of a won level (20, or three times that for an advert).
    static void GrantWinCoins(int coins);
    // The chest's coins, hearts and boosters once more (an advert watched).
    static void DoubleChest(const std::vector<RewardData>& rewards);
    // Today's daily gift: its group, the claim date and the count. False when none is due.
    static bool ClaimDailyGift(const RewardGroupSO* group, int groups);
    // A daily task's reward and its claim. False when it is not claimable.
    static bool ClaimTask(int taskId, const std::vector<RewardData>& rewards, bool done);
};
