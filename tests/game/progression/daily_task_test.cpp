/*
 * Follows daily tasks from game events to stored progress and on to the sorted list a player
 * claims from. A manager, fed a small task list made here, turns emitted events into counts in
 * DailyTaskData, and the popup reads the same record to order its rows. That record is cached for
 * the whole run, so the fixture drops the cache around each test and at each simulated app start.
 * A fake clock starting at 20:00 lets a test cross midnight.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../shell/popup_fixture.h"
#include "core/EventManager.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/DailyTaskData.h"
#include "game/progression/DailyTaskManager.h"
#include "game/progression/DailyTaskPopup.h"
#include "game/progression/TaskDataSO.h"
#include "platform/time/WallClock.h"

using namespace engine;
using EVENT_TYPE = EventManager::EVENT_TYPE;

namespace {

// The reward is fixed at 10 coins, which is the amount the claim test expects to find.
TaskDataSO Task(std::vector<TaskDetail> details) {
    TaskDataSO task;
    task.TaskDetails = std::move(details);
    task.TaskDescription = "task";
    task.Rewards = {{RewardType::Coin, 10, {}}};
    return task;
}

// A task list of its own: (Win 3 + Booster1 2), MergeAmount 10, Login 2, OpenChest 1, Login 1.
class DailyTaskTest : public PopupTest {
  protected:
    // The cache is static and may still hold a record from an earlier test, so it is dropped
    // before anything reads it. The order of the list matters too: a task's position is the id
    // used throughout the tests.
    DailyTaskTest() {
        DailyTaskData::ResetCache();
        auto clock = std::make_unique<FakeWallClock>(TicksFromCivil({2026, 5, 1, 20, 0, 0}));
        _clock = clock.get();
        _previousClock = SetClock(std::move(clock));
        _tasks.Tasks = {Task({{TaskType::Win, 3}, {TaskType::Booster1, 2}}),
                        Task({{TaskType::MergeAmount, 10}}), Task({{TaskType::Login, 2}}),
                        Task({{TaskType::OpenChest, 1}}), Task({{TaskType::Login, 1}})};
    }
    // The manager goes first, with a step to finish its removal while the fake clock is still in
    // place. Only then are the clock and the cache given up.
    ~DailyTaskTest() override {
        if (_manager) engine.Destroy(&_manager->GetGameObject());
        Step();
        SetClock(std::move(_previousClock));
        DailyTaskData::ResetCache();
    }
    // An app start: a new manager over the stored record.
    void StartManager() {
        // The old manager must be gone before the new one starts, or both would count the same
        // events. Dropping the cache makes the new run read the stored record, and the task list
        // is set before the step so that the manager has it on its first frame.
        if (_manager) engine.Destroy(&_manager->GetGameObject());
        Step();
        DailyTaskData::ResetCache();
        _manager = engine.CreateObject("Tasks")->AddComponent<DailyTaskManager>();
        _manager->SetTaskData(&_tasks);
        Step();
    }

    TaskDataContainerSO _tasks;
    DailyTaskManager* _manager = nullptr;
    FakeWallClock* _clock;
    std::unique_ptr<WallClock> _previousClock;
};

// A task's progress is the sum over its goals, with each goal capped before it is added.
TEST_F(DailyTaskTest, EachGoalIsCappedAtItsOwnTargetAndAMergeCountsThree) {
    StartManager();
    EXPECT_EQ(DailyTaskData::GetTaskProgress(0), 0);
    EventManager::EmitEvent(EVENT_TYPE::WIN_LOSE, true);
    EventManager::EmitEvent(EVENT_TYPE::WIN_LOSE, true);
    EventManager::EmitEvent(EVENT_TYPE::WIN_LOSE, false);
    EventManager::EmitEvent(EVENT_TYPE::ACTIVE_BOOSTER1);
    // Two wins and one booster make 3; the lost game adds nothing.
    EXPECT_EQ(DailyTaskData::GetTaskProgress(0), 3);
    EventManager::EmitEvent(EVENT_TYPE::WIN_LOSE, true);
    EventManager::EmitEvent(EVENT_TYPE::WIN_LOSE, true);
    // Four wins are capped at the goal of 3, and with the one booster that gives 4. Extra wins
    // cannot stand in for the missing booster.
    EXPECT_EQ(DailyTaskData::GetTaskProgress(0), 4);
    for (int i = 0; i < 3; ++i) EventManager::EmitEvent(EVENT_TYPE::MERGE_ANY_ITEM);
    // Three merges at 3 each give 9 of 10. The next would make 12, which is held at 10, and one
    // more changes nothing.
    EXPECT_EQ(DailyTaskData::GetTaskProgress(1), 9);
    EventManager::EmitEvent(EVENT_TYPE::MERGE_ANY_ITEM);
    EventManager::EmitEvent(EVENT_TYPE::MERGE_ANY_ITEM);
    EXPECT_EQ(DailyTaskData::GetTaskProgress(1), 10);
}

TEST_F(DailyTaskTest, LogInsCountPerAppStartUpToTheTargetAndTheResetAddsOneAfterMidnight) {
    StartManager();
    EXPECT_EQ(DailyTaskData::GetTaskProgress(2), 1);
    EXPECT_EQ(DailyTaskData::GetTaskProgress(4), 1);
    StartManager();
    StartManager();
    // Three starts were made, but the goal stops at 2.
    EXPECT_EQ(DailyTaskData::GetTaskProgress(2), 2);
    // Leaves one finished and one claimed entry in the record, so the reset below has something to
    // clear.
    EventManager::EmitEvent(EVENT_TYPE::OPEN_CHEST);
    DailyTaskData::AddTaskClaimed(3);
    // Past local midnight the first check clears the day and counts one log-in on task 4.
    _clock->Advance(5 * kTicksPerHour);
    // Five hours after 20:00 it is 01:00 on the next date, so this call finds the stored day over.
    DailyTaskData::InitData();
    EXPECT_TRUE(DailyTaskData::GetTasksClaimed().empty());
    EXPECT_EQ(DailyTaskData::GetTaskProgress(3), 0);
    EXPECT_EQ(DailyTaskData::GetTaskProgress(2), 0);
    EXPECT_EQ(DailyTaskData::GetTaskProgress(4), 1);
    // The record survives a restart within the day.
    DailyTaskData::ResetCache();
    EXPECT_EQ(DailyTaskData::GetTaskProgress(4), 1);
}

TEST_F(DailyTaskTest, ClaimableRowsComeFirstThenProgressThenClaimed) {
    StartManager();
    // Together with the log-in counted at the start, these lines put the tasks in three states: 3
    // can be claimed, 4 is claimed, and the others are under way.
    EventManager::EmitEvent(EVENT_TYPE::OPEN_CHEST);      // task 3 done
    EventManager::EmitEvent(EVENT_TYPE::MERGE_ANY_ITEM);  // task 1 at 3/10
    DailyTaskData::AddTaskClaimed(4);
    GameObject* root = engine.Instantiate(DailyTaskPopupTemplate(), &canvasObject->GetTransform());
    auto* list = root->GetComponentInChildren<DailyTaskPopup>(true);
    ASSERT_NE(list, nullptr);
    list->SetTaskData(&_tasks);
    Step();
    ASSERT_EQ(list->Tasks().size(), 5u);
    std::vector<int> order;
    // The row order is read from the container's children, because Tasks() is indexed by task id
    // and would not show the sorting.
    Transform& container = *list->Tasks()[0]->GetTransform().Parent();
    order.reserve(container.ChildCount());
    for (int i = 0; i < container.ChildCount(); ++i)
        order.push_back(container.GetChild(i)->Owner().GetComponent<TaskController>()->TaskId());
    // Task 2 (log-ins 1/2) is ahead of tasks 1 (3/10) and 0 (0/5); claimed task 4 is last.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0, 4}));
    // Index 3 means task 3, wherever its row sits. Task 4 was only marked as claimed and paid
    // nothing, so the 10 coins come from this claim.
    TaskController* done = list->Tasks()[3].Get();
    done->OnClickClaim();
    EXPECT_TRUE(done->IsClaimed());
    EXPECT_EQ(CurrencyData::Coin(), 10);
}

}  // namespace
