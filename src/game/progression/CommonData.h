#pragma once

#include <vector>

#include "platform/time/WallClock.h"

// Hearts and level bookkeeping in the store. Flags here read as true when the stored value is
// greater than 0.
class CommonData {
  public:
    // Hearts held; Configs::HEART_MAX() when never written. May exceed the capacity.
    static int Heart();
    // Stores v (never below 0) after keeping the heart times in step: one new time per heart
    // lost below the capacity, and per heart gained the last time taken off, since a heart
    // bought or given is one more and must not bring the next return closer. Emits
    // HEART_CHANGE.
    static void SetHeart(int v);
    // The first missing heart back on its time: one heart more, and its time (the first) gone.
    static void ReturnHeart();

    // UTC ticks at which each missing heart comes back, oldest first; read afresh each call.
    static std::vector<engine::Ticks> HeartTime();
    // Replaces the whole list (a tester's edited list, DemoData, an older profile's converted one).
    static void StoreHeartTime(const std::vector<engine::Ticks>& times);
    // Appends a time 30 minutes after the last one (or after now when there is none).
    static void AddHeartTime();
    // Drops the first time, if any.
    static void RemoveHeartTime();
    // Drops the last time, if any.
    static void RemoveLastHeartTime();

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
};
