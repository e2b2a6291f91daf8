#pragma once

#include "core/SingletonDontDestroy.h"
#include "game/progression/TaskType.h"

class TaskDataContainerSO;

// Counts the bus's events into the day's task record for the whole run.
class DailyTaskManager : public SingletonDontDestroy<DailyTaskManager> {
  public:
    // The daily reset counts its log-in on this task.
    static constexpr int LOGIN_TASK_ID = 4;

    // Adds up to `value` to one goal of a task, never past its target; TASK_UPDATE when it moved.
    static void FollowTask(int taskId, TaskType taskType, int target, int value);
    // Whether some task is done and not yet claimed today.
    static bool AnyTaskClaimable(const TaskDataContainerSO& tasks);

    // The task list; the shipped one unless a test gives its own before the start step.
    void SetTaskData(const TaskDataContainerSO* tasks) { taskDataContainerSo = tasks; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Subscribe();

    const TaskDataContainerSO* taskDataContainerSo = nullptr;
};
