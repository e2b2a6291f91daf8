/*
 * Tests how lost hearts come back over time and how an unsettled level is charged at the next
 * start. Two kinds of time are kept apart: the fake wall clock decides whether a heart is due, and
 * engine frames decide when the manager looks. A test therefore advances the clock first and then
 * runs frames, at one check per half second or 30 frames. Hearts and their times are in the store,
 * so they survive a restart that destroys the manager.
 */
#include <vector>

#include "game/progression/CommonData.h"
#include "game/progression/HeartManager.h"
#include "platform/Engine.h"
#include "progression_fixture.h"

namespace {

using engine::Ticks;

class HeartManagerTest : public ProgressionTest {
  protected:
    static constexpr float kDt = 1 / 60.f;

    // Runs the engine only; the wall clock stays where it is.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) _engine.Step(kDt);
    }
    // Frames until hearts change, up to a limit; the limit itself when they never do.
    int FramesUntilHeartsChange(int limit) {
        const int before = CommonData::Heart();
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (CommonData::Heart() != before) return i;
        }
        return limit;
    }
    // The app quits: the manager goes with the engine's objects; the next run makes a new one.
    void Restart() {
        // Instance() creates the manager when there is none, so a manager exists to be destroyed
        // here. The frame completes its removal, so that the next call to Instance() makes a new
        // one.
        _engine.Destroy(&HeartManager::Instance()->GetGameObject());
        Frames(1);
        Configs::ResetHeartMax();
    }

    engine::Engine _engine;
};

TEST_F(HeartManagerTest, TimerTextCountsDownToTheFirstPendingHeart) {
    EXPECT_EQ(HeartManager::HeartTimeText(), "Max");
    CommonData::SetHeart(3);
    EXPECT_EQ(HeartManager::HeartTimeText(), "30:00");
    struct Case {
        Ticks advance;
        const char* text;
    };
    // The advances add up. After half a second 29:59.5 is left and is shown rounded down; 14
    // minutes later it is 15:59.5, and then half a second remains, shown as 00:00. The last row
    // goes past the due moment, where the text stays at 00:00 and does not turn negative.
    const Case cases[] = {{engine::kTicksPerSecond / 2, "29:59"},
                          {14 * kMinute, "15:59"},
                          {15 * kMinute + 59 * engine::kTicksPerSecond, "00:00"},
                          {kMinute, "00:00"}};
    for (const Case& c : cases) {
        _clock->Advance(c.advance);
        EXPECT_EQ(HeartManager::HeartTimeText(), c.text);
    }
}

TEST_F(HeartManagerTest, ClockSetBackAnHourShowsTheWholeWait) {
    CommonData::SetHeart(4);
    // The heart was due 30 minutes after the old time, so moving the clock back by 30 makes the
    // wait 60 minutes. The text is not cut to the usual 30.
    _clock->Advance(-30 * kMinute);
    EXPECT_EQ(HeartManager::HeartTimeText(), "60:00");
}

TEST_F(HeartManagerTest, HeartsComeBackAtThirtyAndSixtyMinutes) {
    CommonData::SetHeart(3);
    HeartManager::Instance();
    Frames(1);
    _clock->Advance(30 * kMinute - engine::kTicksPerSecond);
    // Sixty frames hold about two checks, and neither may give a heart while a second is still
    // missing.
    Frames(60);
    EXPECT_EQ(CommonData::Heart(), 3) << "a second early";
    _clock->Advance(engine::kTicksPerSecond);
    // One frame more than the interval, so a check is certain to fall within it.
    Frames(31);
    EXPECT_EQ(CommonData::Heart(), 4);
    // The second heart was due at 60 minutes from the start, so half an hour is left once the
    // first has come back.
    EXPECT_EQ(HeartManager::HeartTimeText(), "30:00");
    _clock->Advance(30 * kMinute);
    Frames(31);
    EXPECT_EQ(CommonData::Heart(), 5);
    EXPECT_EQ(HeartManager::HeartTimeText(), "Max");
}

TEST_F(HeartManagerTest, AfterALongAbsenceOneHeartComesBackPerCheck) {
    CommonData::SetHeart(2);
    // Three hours is more than the 90 minutes the three missing hearts need, so all are due before
    // the manager exists.
    _clock->Advance(3 * 60 * kMinute);
    HeartManager::Instance();
    Frames(1);
    EXPECT_EQ(CommonData::Heart(), 3) << "the first check runs at once";
    for (int hearts : {4, 5}) {
        // The tolerance of one frame covers rounding when frame times of 1/60 are added up to half
        // a second.
        EXPECT_NEAR(FramesUntilHeartsChange(120), 30, 1) << hearts;
        EXPECT_EQ(CommonData::Heart(), hearts);
    }
    // Getting the limit back means that hearts did not change in any of those frames.
    EXPECT_EQ(FramesUntilHeartsChange(120), 120) << "nothing past the capacity";
    EXPECT_TRUE(CommonData::HeartTime().empty());
}

TEST_F(HeartManagerTest, ChecksRunOnRealTimeWhileTheGameIsPaused) {
    CommonData::SetHeart(3);
    _clock->Advance(2 * 60 * kMinute);
    _engine.GetTime().SetTimeScale(0);
    HeartManager::Instance();
    // With the time scale at 0 scaled time stands still. Forty frames cover the first check and
    // the one about 30 frames later, which gives both missing hearts.
    Frames(40);
    EXPECT_EQ(CommonData::Heart(), 5);
}

TEST_F(HeartManagerTest, ACheckNeverFillsPastTheCapacity) {
    CommonData::SetHeart(4);
    // Writing the key directly skips the code that keeps the list of times in step, so one due
    // time remains beside a full count.
    engine::Store().SetInt("heart", 5);  // a time left behind by a grown capacity
    _clock->Advance(60 * kMinute);
    EXPECT_FALSE(HeartManager::CheckHeart());
    EXPECT_EQ(CommonData::Heart(), 5);
}

TEST_F(HeartManagerTest, OneCheckerPerRun) {
    // Four hearts are missing and all are overdue, so a check finds something to give, and an
    // extra one would show in the count.
    CommonData::SetHeart(1);
    _clock->Advance(5 * 60 * kMinute);
    HeartManager::Instance();
    engine::GameObject* copy = _engine.CreateObject("HeartManager copy");
    copy->AddComponent<HeartManager>();
    Frames(1);
    EXPECT_TRUE(HeartManager::IsActiveProgress());
    EXPECT_EQ(CommonData::Heart(), 2) << "a second checker would have given two";
    EXPECT_NEAR(FramesUntilHeartsChange(120), 30, 1);
}

TEST_F(HeartManagerTest, AnUnsettledLevelCostsAHeartAtTheNextStart) {
    struct Case {
        bool unsettled;
        int hearts;
    };
    for (const Case c : {Case{true, 4}, Case{false, 5}}) {
        SCOPED_TRACE(c.unsettled);
        // An empty store puts hearts back to five, so the second case does not inherit the charge
        // of the first.
        engine::SetStore(nullptr);
        CommonData::SetIsLoseLastTime(c.unsettled);
        HeartManager::Instance();
        // No frame has run yet: the charge is made while the manager is being created. The lost
        // heart also gets a time of its own, so it comes back like any other.
        EXPECT_EQ(CommonData::Heart(), c.hearts);
        EXPECT_EQ(CommonData::HeartTime().size(), static_cast<size_t>(5 - c.hearts));
        EXPECT_FALSE(CommonData::IsLoseLastTime());
        Restart();
        EXPECT_FALSE(HeartManager::IsActiveProgress());
        HeartManager::Instance();
        EXPECT_EQ(CommonData::Heart(), c.hearts) << "the flag was cleared: nothing more to pay";
        // Removes the manager, so the next case creates its own and goes through the start again.
        Restart();
    }
}

}  // namespace
