/*
 * Checks when notification badges switch on and off. A badge is put on a fresh button, left for a
 * few frames until its first delayed check has run, and from then on follows events at once. The
 * fixture supplies a fixed clock, an empty daily task cache and a list with one task.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../shell/popup_fixture.h"
#include "core/AppMainThread.h"
#include "core/EventManager.h"
#include "game/cosmetics/SkinDataSO.h"
#include "game/progression/DailyTaskData.h"
#include "game/progression/DailyTaskManager.h"
#include "game/progression/TaskDataSO.h"
#include "game/progression/UIConditionController.h"
#include "game/progression/UserData.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/flow/StartUpManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/WallClock.h"

using namespace engine;
using EVENT_TYPE = EventManager::EVENT_TYPE;

namespace {

// The clock and the task cache are shared beyond the fixture, so the constructor replaces or
// clears them and the destructor restores the clock and clears the cache again.
class BadgeTest : public PopupTest {
  protected:
    BadgeTest() {
        DailyTaskData::ResetCache();
        auto clock = std::make_unique<FakeWallClock>(TicksFromCivil({2026, 5, 1, 12, 0, 0}));
        _previousClock = SetClock(std::move(clock));
        AppMainThread::Instance();
        TaskDataSO chest;
        // The task needs one chest, so a single FollowTask call completes it.
        chest.TaskDetails = {{TaskType::OpenChest, 1}};
        _tasks.Tasks = {chest};
    }
    ~BadgeTest() override {
        SetClock(std::move(_previousClock));
        DailyTaskData::ResetCache();
    }
    // Makes a new button for every call, so one test can hold several independent badges.
    template <class T>
    T* Badge() {
        GameObject* button =
            &build::Node("Button", canvasObject, build::CENTER, {}, {100, 100})->GetGameObject();
        return AddBadge<T>(button);
    }

    TaskDataContainerSO _tasks;
    std::unique_ptr<WallClock> _previousClock;
};

TEST_F(BadgeTest, ATaskBadgeChecksTwoFramesAfterEnablingAndFollowsItsEvents) {
    auto* badge = Badge<DailyTaskCondition>();
    badge->SetTasks(&_tasks);
    // The task is complete before the first check, yet the badge stays off until that check has
    // run.
    DailyTaskManager::FollowTask(0, TaskType::OpenChest, 1, 1);
    EXPECT_FALSE(badge->IsEligibleShown());
    Step();
    EXPECT_FALSE(badge->IsEligibleShown());
    Step();
    Step();
    EXPECT_TRUE(badge->IsEligibleShown());
    DailyTaskData::AddTaskClaimed(0);  // CLAIM_TASK
    EXPECT_FALSE(badge->IsEligibleShown());
    // A badge on screen turns on at once when an update completes a task.
    DailyTaskData::GetData().TasksClaimed.clear();
    DailyTaskData::GetData().TaskDetails.clear();
    DailyTaskManager::FollowTask(0, TaskType::OpenChest, 1, 1);
    EXPECT_TRUE(badge->IsEligibleShown());
}

TEST_F(BadgeTest, TheGiftBadgesOnlyCountTheFirstWeek) {
    auto* gift = Badge<DailyRewardCondition>();
    auto* daily = Badge<DailyNotifyCondition>();
    daily->SetTasks(&_tasks);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(gift->IsEligibleShown());
    EXPECT_TRUE(daily->IsEligibleShown());
    // The stored count is changed first and the event sent second, because the badges read the
    // count when the event arrives.
    UserData::SetDailyRewardCount(7);
    EventManager::EmitEvent(EVENT_TYPE::DAILY_REWARD_CLAIM);
    EXPECT_FALSE(gift->IsEligibleShown());
    EXPECT_FALSE(daily->IsEligibleShown());
}

TEST_F(BadgeTest, ANewSkinShowsUntilItsNoticeIsWritten) {
    SkinDataSO hat;
    hat._skinSlot = Configs::SKIN_SLOT::HAT;
    hat._id = 3;
    auto* badge = Badge<OutfitCondition>();
    badge->SetSkins({&hat});
    // Three frames let the first check pass, so the badge is off because the hat is not yet owned.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_FALSE(badge->IsEligibleShown());
    hat.HandleReward();  // ANY_OUTFIT_CHANGE
    EXPECT_TRUE(badge->IsEligibleShown());
    // The notice is stored under a key made from the skin. The event is sent by hand to make the
    // badge look again.
    Store().SetInt(StartUpManager::NotifyKey(hat), 1);
    EventManager::EmitEvent(EVENT_TYPE::ANY_OUTFIT_CHANGE);
    EXPECT_FALSE(badge->IsEligibleShown());
}

}  // namespace
