#include <vector>

#include "game/progression/CommonData.h"
#include "platform/log/Log.h"
#include "progression_fixture.h"

namespace {

using Ticks = engine::Ticks;
using Times = std::vector<Ticks>;

class Hearts : public ProgressionTest {
  protected:
    // Hearts set without the setter's bookkeeping, as a stored profile would hold them.
    static void StoreHearts(int hearts) { engine::Store().SetInt("heart", hearts); }
};

TEST_F(Hearts, LosingTwoAtOnceQueuesThemThirtyMinutesApart) {
    const Ticks t = Now();
    CommonData::SetHeart(3);
    EXPECT_EQ(CommonData::Heart(), 3);
    EXPECT_EQ(CommonData::HeartTime(), (Times{t + 30 * kMinute, t + 60 * kMinute}));
}

TEST_F(Hearts, ALossWhileOthersArePendingComesBackAfterTheLastOfThem) {
    const Ticks t = Now();
    CommonData::SetHeart(4);
    _clock->Advance(10 * kMinute);
    CommonData::SetHeart(3);
    EXPECT_EQ(CommonData::HeartTime(), (Times{t + 30 * kMinute, t + 60 * kMinute}));
}

TEST_F(Hearts, AGainedHeartTakesTheFirstPendingTime) {
    const Ticks t = Now();
    CommonData::SetHeart(3);
    CommonData::SetHeart(4);
    EXPECT_EQ(CommonData::Heart(), 4);
    EXPECT_EQ(CommonData::HeartTime(), Times{t + 60 * kMinute});
}

TEST_F(Hearts, HeartsAboveCapacityNeedNoTimes) {
    CommonData::SetHeart(3);
    CommonData::SetHeart(8);  // a reward of 5
    EXPECT_EQ(CommonData::Heart(), 8);
    EXPECT_TRUE(CommonData::HeartTime().empty());

    for (int hearts : {7, 6, 5}) {
        CommonData::SetHeart(hearts);
        EXPECT_TRUE(CommonData::HeartTime().empty()) << hearts;
    }
    CommonData::SetHeart(4);
    EXPECT_EQ(CommonData::HeartTime(), Times{Now() + 30 * kMinute});
}

TEST_F(Hearts, ADropFromAboveCapacityQueuesOnlyTheHeartsMissingBelowIt) {
    StoreHearts(8);
    CommonData::SetHeart(3);
    EXPECT_EQ(CommonData::HeartTime(), (Times{Now() + 30 * kMinute, Now() + 60 * kMinute}));
}

TEST_F(Hearts, EqualWritesLeaveTheTimesAloneButStillEmit) {
    CommonData::SetHeart(4);
    const Times before = CommonData::HeartTime();
    EventCount changes(EventManager::EVENT_TYPE::HEART_CHANGE);
    CommonData::SetHeart(4);
    EXPECT_EQ(CommonData::HeartTime(), before);
    EXPECT_EQ(changes.Count(), 1);
}

TEST_F(Hearts, TheChangeEventComesAfterTheWrite) {
    int seenHearts = -1;
    size_t seenTimes = 0;
    EventManager::OnHeartChange.Add({&seenHearts, "seen", [&] {
                                         seenHearts = CommonData::Heart();
                                         seenTimes = CommonData::HeartTime().size();
                                     }});
    CommonData::SetHeart(2);
    EventManager::OnHeartChange.Remove({&seenHearts, "seen"});
    EXPECT_EQ(seenHearts, 2);
    EXPECT_EQ(seenTimes, 3u);
}

TEST_F(Hearts, RemovingFromAnEmptyListDoesNothing) {
    CommonData::RemoveHeartTime();
    EXPECT_TRUE(CommonData::HeartTime().empty());
    CommonData::SetHeart(9);
    EXPECT_TRUE(CommonData::HeartTime().empty());
}

TEST_F(Hearts, AddHeartTimeChainsFromTheLastEntry) {
    const Ticks t = Now();
    CommonData::AddHeartTime();
    _clock->Advance(45 * kMinute);
    CommonData::AddHeartTime();
    EXPECT_EQ(CommonData::HeartTime(), (Times{t + 30 * kMinute, t + 60 * kMinute}));
}

TEST_F(Hearts, TimesAreStoredAsJsonTicks) {
    const Ticks t = Now();
    CommonData::SetHeart(4);
    EXPECT_EQ(engine::Store().GetString("heart_time_key"),
              "{\"HeartTime\":[" + std::to_string(t + 30 * kMinute) + "]}");
}

TEST_F(Hearts, CapacityGrowsAtTheNextStart) {
    StoreHearts(5);
    EXPECT_EQ(Configs::HEART_MAX(), 5);  // read at this run's start
    CommonData::SetUpperLimitAmount(1);
    EXPECT_EQ(Configs::HEART_MAX(), 5);
    Configs::ResetHeartMax();  // next start
    EXPECT_EQ(Configs::HEART_MAX(), 6);
    EXPECT_EQ(CommonData::Heart(), 5) << "stored hearts stay as they were";
    EXPECT_TRUE(CommonData::HeartTime().empty());

    engine::SetStore(nullptr);
    CommonData::SetUpperLimitAmount(1);
    Configs::ResetHeartMax();
    EXPECT_EQ(CommonData::Heart(), 6) << "a never-written heart count is the capacity";
}

TEST_F(Hearts, DamagedTimesAreKeptAsideAndTheListStartsEmpty) {
    const char* damaged[] = {"{\"HeartTime\":[1,2",      "[1,2]",
                             "{\"HeartTime\":\"soon\"}", "{\"HeartTime\":[1.5e40]}",
                             "{\"HeartTime\":[\"1\"]}",  "{\"HeartTime\":[18446744073709551615]}"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        engine::SetStore(nullptr);
        engine::Store().SetString("heart_time_key", text);
        engine::LogCapture log;
        EXPECT_TRUE(CommonData::HeartTime().empty());
        EXPECT_TRUE(CommonData::HeartTime().empty());
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(engine::Store().GetString("heart_time_key_damaged"), text);
        CommonData::SetHeart(4);
        EXPECT_EQ(CommonData::HeartTime().size(), 1u);
    }
}

TEST_F(Hearts, ASecondDamageKeepsTheFirstBackup) {
    engine::Store().SetString("heart_time_key", "first");
    CommonData::HeartTime();
    engine::Store().SetString("heart_time_key", "second");
    CommonData::HeartTime();
    EXPECT_EQ(engine::Store().GetString("heart_time_key_damaged"), "first");
    EXPECT_EQ(engine::Store().GetString("heart_time_key_damaged_2"), "second");
}

}  // namespace
