#pragma once

#include <vector>

#include "platform/time/WallClock.h"

// Hearts and level bookkeeping in the store. Flags here read as true when the stored value is
// greater than 0.
class CommonData {
  public:
    // Hearts held; Configs::HEART_MAX() when never written. May exceed the capacity.
    static int Heart();
    // Stores v after keeping the heart times in step: one new time per heart lost below the
    // capacity, one time taken off per heart gained. Emits HEART_CHANGE.
    static void SetHeart(int v);

    // Local ticks at which each missing heart comes back, oldest first; read afresh each call.
    static std::vector<engine::Ticks> HeartTime();
    // Appends a time 30 minutes after the last one (or after now when there is none).
    static void AddHeartTime();
    // Drops the first time, if any.
    static void RemoveHeartTime();

    // A level was started and its heart not yet settled.
    static bool IsLoseLastTime();
    static void SetIsLoseLastTime(bool value);
    static int UpperLimitAmount();
    static void SetUpperLimitAmount(int value);
    static bool JustWin();
    static void SetJustWin(bool value);

    static bool IsStartLevelBefore(int level);
    static void SaveStartLevel(int level);
    static bool IsLoseLevelBefore(int level);
    static void SaveLoseLevel(int level);

    // Replaces the whole list (a tester's edited list, DemoData).
    static void StoreHeartTime(const std::vector<engine::Ticks>& times);
};
