/*
 * Holds the progression accessors to their contract with the store: the key each one writes, the
 * number or text saved under it, what is read when the entry is missing or out of range, and the
 * event a write announces. Several tests go through an accessor on one side and raw
 * engine::Store() calls on the other, so a matching mistake in a getter and its setter still
 * shows. The tests for keys and levels swap in a new store before each case.
 */
#include <functional>
#include <limits>
#include <string>

#include "core/Configs.h"
#include "core/EventManager.h"
#include "game/progression/BoosterData.h"
#include "game/progression/ChestData.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/SettingData.h"
#include "game/progression/UserData.h"
#include "progression_fixture.h"

namespace {

using EVENT_TYPE = EventManager::EVENT_TYPE;
using Configs::SKIN_SLOT;

using StoreAccessors = ProgressionTest;

TEST_F(StoreAccessors, AFirstStartReadsTheDefaultsAndWritesNothing) {
    EXPECT_EQ(CurrencyData::Coin(), 0);
    EXPECT_EQ(CommonData::Heart(), Configs::HEART_MAX());
    // Compared with the plain number as well as with HEART_MAX(), so a changed capacity fails here
    // instead of moving both sides together.
    EXPECT_EQ(CommonData::Heart(), 5);
    EXPECT_EQ(BoosterData::Booster1Amount(), 1);
    EXPECT_EQ(BoosterData::Booster2Amount(), 2);
    EXPECT_EQ(BoosterData::Booster3Amount(), 2);
    EXPECT_EQ(BoosterData::Booster4Amount(), 1);
    EXPECT_EQ(UserData::CurrentLevel(), 0);
    EXPECT_EQ(UserData::SessionCount(), 0);
    EXPECT_TRUE(UserData::IsSound());
    EXPECT_TRUE(UserData::IsMusic());
    EXPECT_EQ(UserData::TimeDailyReward(), "");
    EXPECT_EQ(UserData::DailyRewardCount(), 0);
    EXPECT_EQ(UserData::GetCurrentSkin(SKIN_SLOT::HAT), 0);
    EXPECT_TRUE(CommonData::HeartTime().empty());
    EXPECT_FALSE(CommonData::IsLoseLastTime());
    EXPECT_EQ(CommonData::UpperLimitAmount(), 0);
    EXPECT_FALSE(CommonData::JustWin());
    EXPECT_FALSE(CommonData::IsStartLevelBefore(0));
    EXPECT_FALSE(CommonData::IsLoseLevelBefore(0));
    EXPECT_EQ(ChestData::WinLevelRewardStreak(), 0);
    EXPECT_TRUE(SettingData::ActiveMusic());
    EXPECT_TRUE(SettingData::ActiveSound());
    EXPECT_TRUE(SettingData::ActiveVibrate());
    // Reading must not save the default it returns: after all the getters above, these keys are
    // still missing.
    for (const char* key : {"coin", "heart", "heart_time_key", "Booster1_Amount", "Music"})
        EXPECT_FALSE(engine::Store().HasKey(key)) << key;
}

// One setter call and the raw entry it must leave. The key is spelled out here because a renamed
// key would leave a player's saved value behind under the old name. Flags are stored as 0 and 1.
struct KeyCase {
    const char* name;
    std::function<void()> write;
    const char* key;
    int stored;
};

TEST_F(StoreAccessors, EachPropertyWritesItsOwnKey) {
    const KeyCase cases[] = {
        {"CurrentLevel", [] { UserData::SetCurrentLevel(7); }, "CurrentLevel", 7},
        {"SessionCount", [] { UserData::SetSessionCount(3); }, "SessionCount", 3},
        {"IsSound", [] { UserData::SetIsSound(false); }, "IsSound", 0},
        {"IsMusic", [] { UserData::SetIsMusic(false); }, "IsMusic", 0},
        {"DailyRewardCount", [] { UserData::SetDailyRewardCount(4); }, "DailyRewardCount", 4},
        {"Skin HAT", [] { UserData::SetCurrentSkin(SKIN_SLOT::HAT, 9); }, "SkinSlotId_HAT", 9},
        {"Skin FACE", [] { UserData::SetCurrentSkin(SKIN_SLOT::FACE, 2); }, "SkinSlotId_FACE", 2},
        {"Skin GRILLER", [] { UserData::SetCurrentSkin(SKIN_SLOT::GRILLER, 1); },
         "SkinSlotId_GRILLER", 1},
        {"Skin OUTFIT", [] { UserData::SetCurrentSkin(SKIN_SLOT::OUTFIT, 5); }, "SkinSlotId_OUTFIT",
         5},
        {"UniqueKey", [] { UserData::SetUniqueKey("Unlock_HAT_3"); }, "Unlock_HAT_3", 1},
        {"Heart", [] { CommonData::SetHeart(7); }, "heart", 7},
        {"IsLoseLastTime", [] { CommonData::SetIsLoseLastTime(true); }, "is_lose_last_time", 1},
        {"UpperLimit", [] { CommonData::SetUpperLimitAmount(2); }, "upper_limit_amount", 2},
        {"JustWin", [] { CommonData::SetJustWin(true); }, "just_win", 1},
        {"StartLevel", [] { CommonData::SaveStartLevel(12); }, "gd_start_level12", 1},
        {"LoseLevel", [] { CommonData::SaveLoseLevel(0); }, "gd_lose_level0", 1},
        {"Coin", [] { CurrencyData::SetCoin(-40); }, "coin", -40},
        {"Booster1", [] { BoosterData::SetBooster1Amount(11); }, "Booster1_Amount", 11},
        {"Booster2", [] { BoosterData::SetBooster2Amount(12); }, "Booster2_Amount", 12},
        {"Booster3", [] { BoosterData::SetBooster3Amount(13); }, "Booster3_Amount", 13},
        {"Booster4", [] { BoosterData::SetBooster4Amount(14); }, "Booster4_Amount", 14},
        {"Streak", [] { ChestData::SetWinLevelRewardStreak(6); }, "WinLevelRewardStreak", 6},
        {"Music", [] { SettingData::SetActiveMusic(false); }, "Music", 0},
        {"Sound", [] { SettingData::SetActiveSound(false); }, "Sound", 0},
        {"Vibrate", [] { SettingData::SetActiveVibrate(true); }, "Vibrate", 1},
    };
    for (const KeyCase& c : cases) {
        // A new store for each case, so an entry left by an earlier setter cannot pass for this
        // one.
        engine::SetStore(nullptr);
        c.write();
        // -999 is the fallback for a missing key and no case stores it, so a setter that writes
        // elsewhere shows up even where the expected number is 0.
        EXPECT_EQ(engine::Store().GetInt(c.key, -999), c.stored) << c.name;
    }
    // Saved as text, so it stands outside the table of numbers. Its key is easily mistaken for
    // DailyRewardCount, a separate entry.
    UserData::SetTimeDailyReward("03/14/2026 09:26:53");
    EXPECT_EQ(engine::Store().GetString("DailyCountReward"), "03/14/2026 09:26:53");
    EXPECT_FALSE(engine::Store().HasKey("SkinSlotId_2")) << "slots are written by name";
}

TEST_F(StoreAccessors, ReadsBackWhatWasWritten) {
    UserData::SetCurrentLevel(41);
    CurrencyData::SetCoin(250);
    // Zero differs from this booster's default of 2, so the read below shows that a saved zero is
    // not taken for a missing entry.
    BoosterData::SetBooster3Amount(0);
    UserData::SetCurrentSkin(SKIN_SLOT::GRILLER, 4);
    CommonData::SaveStartLevel(41);
    SettingData::SetActiveSound(false);
    EXPECT_EQ(UserData::CurrentLevel(), 41);
    EXPECT_EQ(CurrencyData::Coin(), 250);
    EXPECT_EQ(BoosterData::Booster3Amount(), 0);
    EXPECT_EQ(UserData::GetCurrentSkin(SKIN_SLOT::GRILLER), 4);
    EXPECT_EQ(UserData::GetCurrentSkin(SKIN_SLOT::HAT), 0);
    EXPECT_TRUE(CommonData::IsStartLevelBefore(41));
    // 4 is a prefix of the 41 marked above; a mark belongs to the whole number.
    EXPECT_FALSE(CommonData::IsStartLevelBefore(4));
    EXPECT_FALSE(SettingData::ActiveSound());
    EXPECT_TRUE(SettingData::ActiveMusic());
}

// Levels 0 to 1,000,000 are accepted, both ends included. Any other stored number reads as 0 and
// is saved as text under CurrentLevel_damaged, so 1,000,001 gives level 0 and keeps "1000001".
TEST_F(StoreAccessors, LevelOutsideItsRangeIsKeptAsideAndReadsAsZero) {
    struct Case {
        int stored;
        int read;
        const char* kept;  // null: nothing kept aside
    };
    const Case cases[] = {{0, 0, nullptr},
                          {1'000'000, 1'000'000, nullptr},
                          {1'000'001, 0, "1000001"},
                          {-1, 0, "-1"},
                          {std::numeric_limits<int>::max(), 0, "2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        engine::SetStore(nullptr);
        engine::Store().SetInt("CurrentLevel", c.stored);
        EXPECT_EQ(UserData::CurrentLevel(), c.read);
        // The second read must agree with the first and leave the kept text alone: after a stored
        // -1 it stays "-1".
        EXPECT_EQ(UserData::CurrentLevel(), c.read);
        if (c.kept)
            EXPECT_EQ(engine::Store().GetString("CurrentLevel_damaged"), c.kept);
        else
            EXPECT_FALSE(engine::Store().HasKey("CurrentLevel_damaged"));
    }
    // A win at the last level keeps the count in range.
    UserData::SetCurrentLevel(UserData::MAX_LEVEL + 1);
    // A write past the end is clamped to the last level, whereas an oversized number found in the
    // store reads as 0.
    EXPECT_EQ(UserData::CurrentLevel(), UserData::MAX_LEVEL);
}

// What the two kinds of flag make of the same stored number. They part only at 2, where a test for
// exactly 1 says false and a test for above zero says true.
struct FlagCase {
    int stored;
    bool equalsOne;     // UserData flags and IsSound/IsMusic
    bool greaterThan0;  // CommonData flags and settings
};

TEST_F(StoreAccessors, FlagsReadByTheirOwnTest) {
    for (FlagCase c : {FlagCase{1, true, true}, FlagCase{2, false, true}, FlagCase{0, false, false},
                       FlagCase{-1, false, false}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        // All eight keys get the same number, so a difference between the getters comes from their
        // test and not from the data.
        for (const char* key : {"flag", "IsSound", "IsMusic", "is_lose_last_time", "just_win",
                                "Music", "Sound", "Vibrate"})
            engine::Store().SetInt(key, c.stored);
        EXPECT_EQ(UserData::CheckUniqueKey("flag"), c.equalsOne);
        EXPECT_EQ(UserData::IsSound(), c.equalsOne);
        EXPECT_EQ(UserData::IsMusic(), c.equalsOne);
        EXPECT_EQ(CommonData::IsLoseLastTime(), c.greaterThan0);
        EXPECT_EQ(CommonData::JustWin(), c.greaterThan0);
        EXPECT_EQ(SettingData::ActiveMusic(), c.greaterThan0);
        EXPECT_EQ(SettingData::ActiveSound(), c.greaterThan0);
        EXPECT_EQ(SettingData::ActiveVibrate(), c.greaterThan0);
    }
    EXPECT_FALSE(UserData::CheckUniqueKey("never-set"));
}

TEST_F(StoreAccessors, LevelMarksTestPresenceOnly) {
    // A flag would read a stored 0 as false, but a level mark counts as soon as its key exists.
    engine::Store().SetInt("gd_lose_level3", 0);
    EXPECT_TRUE(CommonData::IsLoseLevelBefore(3));
    EXPECT_FALSE(CommonData::IsLoseLevelBefore(30));
}

struct EventCase {
    const char* name;
    std::function<void()> write;
    EVENT_TYPE event;
};

// Writing the value already held, such as the coin's own balance or Booster2's default of 2, must
// still emit, so a listener cannot take the event as proof of a change.
TEST_F(StoreAccessors, ShownValuesEmitTheirEventOnEveryWrite) {
    const EventCase cases[] = {
        {"Coin", [] { CurrencyData::SetCoin(CurrencyData::Coin()); }, EVENT_TYPE::COIN_CHANGE},
        {"Heart", [] { CommonData::SetHeart(CommonData::Heart()); }, EVENT_TYPE::HEART_CHANGE},
        {"Booster1", [] { BoosterData::SetBooster1Amount(1); }, EVENT_TYPE::AMOUNT_BOOSTER_CHANGE},
        {"Booster2", [] { BoosterData::SetBooster2Amount(2); }, EVENT_TYPE::AMOUNT_BOOSTER_CHANGE},
        {"Booster3", [] { BoosterData::SetBooster3Amount(2); }, EVENT_TYPE::AMOUNT_BOOSTER_CHANGE},
        {"Booster4", [] { BoosterData::SetBooster4Amount(1); }, EVENT_TYPE::AMOUNT_BOOSTER_CHANGE},
        {"Music", [] { SettingData::SetActiveMusic(true); }, EVENT_TYPE::SETTING_CHANGE},
        {"Sound", [] { SettingData::SetActiveSound(true); }, EVENT_TYPE::SETTING_CHANGE},
        {"Vibrate", [] { SettingData::SetActiveVibrate(false); }, EVENT_TYPE::SETTING_CHANGE},
    };
    for (const EventCase& c : cases) {
        // A counter for this case alone, in place before the first write. The four boosters share
        // one event, so a counter kept across cases would add them up.
        EventCount count(c.event);
        c.write();
        c.write();  // same value again: emits again
        EXPECT_EQ(count.Count(), 2) << c.name;
    }
}

TEST_F(StoreAccessors, TheCoinEventSeesTheNewBalance) {
    int seen = -1;
    // The handler reads the balance back through the accessor, so the coin must be stored before
    // the event goes out; the other order would show the old balance.
    EventManager::OnCoinChange.Add({&seen, "seen", [&] { seen = CurrencyData::Coin(); }});
    CurrencyData::SetCoin(80);
    // Owner and name pick out the handler. It refers to the local above and must not outlive it.
    EventManager::OnCoinChange.Remove({&seen, "seen"});
    EXPECT_EQ(seen, 80);
}

}  // namespace
