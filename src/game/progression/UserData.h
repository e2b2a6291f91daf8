#pragma once

#include <string>
#include <string_view>

#include "core/Configs.h"
#include "core/Singleton.h"

// The player's progress and one-shot flags, read from and written to the store on every call.
// Flags here read as true only when the stored value is exactly 1.
class UserData : public Singleton<UserData> {
  public:
    // Highest level count the game keeps; a stored value outside 0..MAX_LEVEL is damage.
    static constexpr int MAX_LEVEL = 1'000'000;

    // Levels won; the level shown is CurrentLevel() + 1. A damaged value is kept aside under
    // "CurrentLevel_damaged" and reads as 0.
    static int CurrentLevel();
    // Held within 0..MAX_LEVEL.
    static void SetCurrentLevel(int value);
    static int SessionCount();
    static void SetSessionCount(int value);
    static bool IsSound();
    static void SetIsSound(bool value);
    static bool IsMusic();
    static void SetIsMusic(bool value);
    // Invariant date text (UTC) of the last daily-reward claim; empty when never claimed.
    static std::string TimeDailyReward();
    static void SetTimeDailyReward(std::string_view value);
    static int DailyRewardCount();
    static void SetDailyRewardCount(int value);

    // Skin id selected for a slot, under "SkinSlotId_<slot name>".
    static int GetCurrentSkin(Configs::SKIN_SLOT slot);
    static void SetCurrentSkin(Configs::SKIN_SLOT slot, int id);

    // One-shot flags under caller-given keys.
    static bool CheckUniqueKey(std::string_view key);
    static void SetUniqueKey(std::string_view key);
};
