#pragma once

// What a daily task counts. The numbers are stored in assets and in the day's record.
enum class TaskType : int {
    Revived = 0,
    Win = 1,
    Login = 2,
    OpenChest = 3,
    WatchAds = 4,
    Booster1 = 5,
    Booster2 = 6,
    Booster3 = 7,
    Booster4 = 8,
    MergeAmount = 9,
};
