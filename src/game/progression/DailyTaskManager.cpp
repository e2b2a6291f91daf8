/*
 * Turns game events into progress on the day's tasks. The start step brings the day's record up to
 * date, then attaches one handler for each goal that follows an event. Each handler passes its
 * goal to FollowTask, which stores the gain and announces it. Handlers are known by a name made
 * from the task's index and type, and OnDestroy rebuilds those names to remove them, so the task
 * list has to stay the same in between.
 */
#include "game/progression/DailyTaskManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "game/progression/DailyTaskData.h"
#include "game/progression/TaskDataSO.h"

using EVENT_TYPE = EventManager::EVENT_TYPE;

void DailyTaskManager::FollowTask(int taskId, TaskType taskType, int target, int value) {
    const int progress = DailyTaskData::GetTaskProgress(taskId, taskType);
    if (progress >= target) return;
    // The gain is cut to what the goal still lacks: at 8 of 10, a value of 3 adds 2.
    DailyTaskData::AddTaskProgress(taskId, taskType, std::min(value, target - progress));
    EventManager::EmitEvent(EVENT_TYPE::TASK_UPDATE);
}

bool DailyTaskManager::AnyTaskClaimable(const TaskDataContainerSO& tasks) {
    // The id is the task's position in the list. A task whose target is 0 counts as done even
    // without a progress entry.
    for (int id = 0; id < static_cast<int>(tasks.Tasks.size()); ++id)
        if (!DailyTaskData::IsClaimed(id) &&
            DailyTaskData::GetTaskProgress(id) >= tasks.Tasks[id].Target())
            return true;
    return false;
}

void DailyTaskManager::Start() {
    if (!taskDataContainerSo) taskDataContainerSo = &TaskDataContainerSO::Shipped();
    // The reset comes before Subscribe, which counts log-ins at once; in the other order a new
    // day's reset would wipe them.
    DailyTaskData::InitData();
    Subscribe();
}

namespace {

// The untyped event each counted type follows, and what one event adds.
struct Counted {
    EVENT_TYPE event;
    int amount;
};

// Fills `counted` only when it returns true. Login and Win end in the default because Subscribe
// handles them apart: one waits for no event, the other's event carries a bool.
bool CountedOn(TaskType type, Counted& counted) {
    switch (type) {
        case TaskType::Revived:
            counted = {EVENT_TYPE::REVIVE, 1};
            return true;
        case TaskType::OpenChest:
            counted = {EVENT_TYPE::OPEN_CHEST, 1};
            return true;
        case TaskType::WatchAds:
            counted = {EVENT_TYPE::WATCH_ADS, 1};
            return true;
        case TaskType::Booster1:
            counted = {EVENT_TYPE::ACTIVE_BOOSTER1, 1};
            return true;
        case TaskType::Booster2:
            counted = {EVENT_TYPE::ACTIVE_BOOSTER2, 1};
            return true;
        case TaskType::Booster3:
            counted = {EVENT_TYPE::ACTIVE_BOOSTER3, 1};
            return true;
        case TaskType::Booster4:
            counted = {EVENT_TYPE::ACTIVE_BOOSTER4, 1};
            return true;
        // One merge takes three skewers.
        case TaskType::MergeAmount:
            counted = {EVENT_TYPE::MERGE_ANY_ITEM, 3};
            return true;
        default:
            return false;
    }
}

}  // namespace

void DailyTaskManager::Subscribe() {
    const std::vector<TaskDataSO>& tasks = taskDataContainerSo->Tasks;
    for (int id = 0; id < static_cast<int>(tasks.size()); ++id) {
        for (const TaskDetail& detail : tasks[id].TaskDetails) {
            const TaskType type = detail.TaskType;
            const int target = detail.Target;
            // Task 2 with type value 5 becomes "task2_5", which is unique as long as a task lists
            // each type once.
            const std::string name = fmt::format("task{}_{}", id, static_cast<int>(type));
            if (type == TaskType::Login) {
                // If the daily reset has already brought this goal to its target, FollowTask
                // returns and nothing is counted twice.
                FollowTask(id, type, target, 1);
            } else if (type == TaskType::Win) {
                EventManager::AddEvent(EVENT_TYPE::WIN_LOSE,
                                       Handler<bool>(this, name, [id, type, target](bool win) {
                                           if (win) FollowTask(id, type, target, 1);
                                       }));
            } else if (Counted counted; CountedOn(type, counted)) {
                // The lambda captures copies, since it runs long after the loop's variables are
                // gone.
                EventManager::AddEvent(counted.event,
                                       Handler<>(this, name, [id, type, target, counted] {
                                           FollowTask(id, type, target, counted.amount);
                                       }));
            }
        }
    }
}

// The manager lives for the run; a test that ends its engine takes its handlers away too.
void DailyTaskManager::OnDestroy() {
    // Subscribe needs the list, so without one there are no handlers to remove.
    if (!taskDataContainerSo) return;
    const std::vector<TaskDataSO>& tasks = taskDataContainerSo->Tasks;
    for (int id = 0; id < static_cast<int>(tasks.size()); ++id)
        for (const TaskDetail& detail : tasks[id].TaskDetails) {
            const std::string name =
                fmt::format("task{}_{}", id, static_cast<int>(detail.TaskType));
            Counted counted;
            // The branches mirror Subscribe: Win has a handler taking a bool, the counted types
            // have plain ones, and Login has none.
            if (detail.TaskType == TaskType::Win)
                EventManager::OnWinLose.Remove(Handler<bool>(this, name));
            else if (CountedOn(detail.TaskType, counted))
                EventManager::RemoveEvent(counted.event, Handler<>(this, name));
        }
}
