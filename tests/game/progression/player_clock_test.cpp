#include <vector>

#include "game/progression/CommonData.h"
#include "game/progression/DailyTaskData.h"
#include "game/progression/HeartManager.h"
#include "game/progression/PlayerClock.h"
#include "game/progression/RewardAssets.h"
#include "game/progression/TaskDataSO.h"
#include "game/progression/UserData.h"
#include "game/progression/Wealth.h"
#include "platform/store/KeyValueStore.h"
#include "progression_fixture.h"

namespace {

using engine::kTicksPerHour;
using engine::Ticks;
using engine::TicksFromCivil;

class PlayerClockTest : public ProgressionTest {
  protected:
    // An app start at UTC `when`, local time `offset` hours ahead of it.
    void Launch(Ticks when, double offsetHours = 0) {
        _clock->SetUtc(when);
        _clock->SetLocalOffset(static_cast<Ticks>(offsetHours * kTicksPerHour));
        DailyTaskData::ResetCache();
        Configs::ResetHeartMax();
        HeartManager::SettleAtStart();
    }
    // Heart checks a while long: every heart that is due comes back.
    int HeartsAfterChecks() {
        for (int i = 0; i < 10; ++i) HeartManager::CheckHeart();
        return CommonData::Heart();
    }
    static bool ClaimGift() {
        const std::vector<RewardGroupSO>& groups = ShippedDailyRewards();
        const int day = UserData::DailyRewardCount();
        if (day >= static_cast<int>(groups.size())) return false;
        return Wealth::ClaimDailyGift(&groups[day], static_cast<int>(groups.size()));
    }
};

Ticks At(int day, int hour, int minute, int second = 0) {
    return TicksFromCivil({2027, 1, day, hour, minute, second});
}

// Hearts lost at noon UTC come back 30 minutes apart by UTC, whatever zone the next start is in.
TEST_F(PlayerClockTest, AStartInAnotherTimeZoneReturnsNoHeartEarly) {
    for (const double zone : {14.0, -12.0, 5.5, 0.0}) {
        SCOPED_TRACE(zone);
        engine::SetStore(nullptr);
        Launch(At(5, 12, 0));
        CommonData::SetHeart(0);
        Launch(At(5, 12, 20), zone);
        EXPECT_EQ(HeartsAfterChecks(), 0);
        Launch(At(5, 12, 31), zone);
        EXPECT_EQ(HeartsAfterChecks(), 1);
    }
}

// Each schedule is a list of app starts, one gift claimed at each when it is due.
TEST_F(PlayerClockTest, ClockSchedulesGrantOneGiftPerDayThatReallyBegan) {
    struct Schedule {
        const char* name;
        std::vector<Ticks> starts;
        int gifts;
    };
    const Schedule schedules[] = {
        {"a start a day", {At(1, 10, 0), At(2, 10, 0), At(3, 10, 0)}, 3},
        {"either side of midnight, four times over",
         {At(4, 23, 59, 30), At(5, 0, 0, 30), At(4, 23, 59, 30), At(5, 0, 0, 30), At(4, 23, 59, 30),
          At(5, 0, 0, 30), At(4, 23, 59, 30), At(5, 0, 0, 30)},
         2},
        {"set back a week, then forward day by day",
         {At(10, 10, 0), At(3, 10, 0), At(4, 10, 0), At(9, 10, 0), At(10, 23, 0), At(11, 0, 1)},
         2},
        {"set a day ahead, then back",
         {At(1, 10, 0), At(2, 10, 0), At(1, 11, 0), At(2, 9, 0), At(3, 0, 0)},
         3},
    };
    for (const Schedule& schedule : schedules) {
        SCOPED_TRACE(schedule.name);
        engine::SetStore(nullptr);
        int gifts = 0;
        for (const Ticks start : schedule.starts) {
            Launch(start);
            gifts += ClaimGift();
        }
        EXPECT_EQ(gifts, schedule.gifts);
        EXPECT_EQ(UserData::DailyRewardCount(), schedule.gifts);
    }
}

// Hearts refilled by a clock set forward are not farmed again: back on the true time, a heart
// lost comes back 30 minutes after the latest moment the game saw, and none comes sooner.
TEST_F(PlayerClockTest, AClockSetBackCountsAsTheLatestTimeSeen) {
    Launch(At(5, 12, 0));
    CommonData::SetHeart(0);
    Launch(At(5, 15, 0));  // three hours ahead: the five hearts are due
    EXPECT_EQ(HeartsAfterChecks(), 5);
    Launch(At(5, 12, 5));  // the true time again
    CommonData::SetHeart(4);
    EXPECT_EQ(CommonData::HeartTime(), std::vector<Ticks>{At(5, 15, 30)});
    Launch(At(5, 14, 0));
    EXPECT_EQ(HeartsAfterChecks(), 4);
    Launch(At(5, 15, 30));
    EXPECT_EQ(HeartsAfterChecks(), 5);
}

// A task claimed today opens again only on a local day that began after the claim: a move east
// past midnight does not re-arm it, nor does a clock set back and forth.
TEST_F(PlayerClockTest, ATaskClaimedWaitsForALocalDayThatBeganAfterTheClaim) {
    const std::vector<RewardData>& rewards = TaskDataContainerSO::Shipped().Tasks.at(4).Rewards;
    const auto claimLogin = [&] { return Wealth::ClaimTask(4, rewards, true); };
    Launch(At(5, 12, 0));
    DailyTaskData::InitData();
    ASSERT_TRUE(claimLogin());
    struct Start {
        Ticks when;
        double zone;
        bool claims;
    };
    const Start starts[] = {{At(5, 13, 0), 14, false},  // 03:00 on the 6th, local
                            {At(4, 13, 0), 0, false},   // set back a day
                            {At(5, 23, 0), 0, false},
                            {At(6, 0, 30), 0, true}};
    for (const Start& start : starts) {
        Launch(start.when, start.zone);
        DailyTaskData::InitData();
        EXPECT_EQ(claimLogin(), start.claims) << start.when << " " << start.zone;
    }
}

// Profiles from before kept local ticks: read once at the start's offset and kept as UTC.
TEST_F(PlayerClockTest, OldLocalTimesAreTurnedUtcOnce) {
    const Ticks localReturn = At(5, 14, 30);  // 12:30 UTC, stored two hours ahead
    engine::Store().SetInt("heart", 4);
    engine::Store().SetString("heart_time_key",
                              "{\"HeartTime\":[" + std::to_string(localReturn) + "]}");
    engine::Store().SetString("DailyTaskData", "{\"LastDay\":" + std::to_string(At(5, 0, 0)) + "}");
    Launch(At(5, 12, 0), 2);
    EXPECT_EQ(CommonData::HeartTime(), std::vector<Ticks>{At(5, 12, 30)});
    EXPECT_EQ(DailyTaskData::GetData().LastDay, At(4, 22, 0));
    Launch(At(5, 12, 10), 2);
    EXPECT_EQ(CommonData::HeartTime(), std::vector<Ticks>{At(5, 12, 30)}) << "converted twice";
    EXPECT_EQ(HeartsAfterChecks(), 4);
}

}  // namespace
