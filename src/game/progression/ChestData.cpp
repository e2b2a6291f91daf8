/*
 * Reads and writes the win streak as one stored integer, 0 until first set.
 */
#include "game/progression/ChestData.h"

#include "platform/store/KeyValueStore.h"

int ChestData::WinLevelRewardStreak() {
    return engine::Store().GetInt(WIN_LEVEL_REWARD_STREAK_KEY, 0);
}

void ChestData::SetWinLevelRewardStreak(int value) {
    engine::Store().SetInt(WIN_LEVEL_REWARD_STREAK_KEY, value);
}
