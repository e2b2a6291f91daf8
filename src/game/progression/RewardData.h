#pragma once

#include <cstdint>
#include <vector>

// Kinds of reward; the numbers are stored in data assets and must not change.
enum class RewardType : int32_t {
    Coin = 0,
    Heart = 1,
    Booster1 = 2,
    Booster2 = 3,
    Booster3 = 4,
    Booster4 = 5,
    RemoveAds = 6,
    UpperLimit = 7,
    MonthlyPass = 8,
    LifeTimePass = 9,
    HeartInfinity = 10,
    SkinRandom = 11,
    HatRandom = 12,
    WeeklyPass = 13,
    CoinEveryDay = 14,
    HatFree = 15,
};

// One thing given away: its kind, how much, and the skewer kinds it unlocks in the gallery.
struct RewardData {
    RewardType type = RewardType::Coin;
    int32_t amount = 0;
    std::vector<int32_t> items;
};
