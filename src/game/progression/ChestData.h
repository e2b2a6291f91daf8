#pragma once

#include <string_view>

// The win streak that fills the chest, in the store.
class ChestData {
  public:
    static constexpr std::string_view WIN_LEVEL_REWARD_STREAK_KEY = "WinLevelRewardStreak";

    // Wins since the last chest.
    static int WinLevelRewardStreak();
    static void SetWinLevelRewardStreak(int value);
};
