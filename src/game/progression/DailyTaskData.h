#pragma once

#include <vector>

#include "game/progression/LoopDayPref.h"
#include "game/progression/StoredJson.h"
#include "game/progression/TaskType.h"

struct TaskProgressDetail {
    ::TaskType TaskType = ::TaskType::Revived;
    int Progress = 0;
    bool operator==(const TaskProgressDetail&) const = default;
};

struct DailyTaskProgress {
    int TaskId = 0;  // the task's index in the task list
    std::vector<TaskProgressDetail> TaskProgressDetails;
    bool operator==(const DailyTaskProgress&) const = default;
};

// The day's daily-task record, stored under "DailyTaskData".
struct DailyTaskData : LoopDayPref<DailyTaskData> {
    std::vector<int> TasksClaimed;  // task ids, in the order claimed
    std::vector<DailyTaskProgress> TaskDetails;

    // Operations on the run's cached record; every change is saved at once.
    static const std::vector<int>& GetTasksClaimed();
    static const std::vector<DailyTaskProgress>& GetTasksProgress();
    static bool IsClaimed(int taskId);
    // Records the claim and emits CLAIM_TASK.
    static void AddTaskClaimed(int index);
    // The sum over the task's counted types; 0 without an entry.
    static int GetTaskProgress(int taskId);
    static int GetTaskProgress(int taskId, ::TaskType taskType);
    static void AddTaskProgress(int index, ::TaskType taskType, int value);
    // On a later local day: forget yesterday's claims and progress and count today's log-in.
    static void InitData();
};

void to_json(StoredJson::Json& j, const TaskProgressDetail& v);
void from_json(const StoredJson::Json& j, TaskProgressDetail& v);
void to_json(StoredJson::Json& j, const DailyTaskProgress& v);
void from_json(const StoredJson::Json& j, DailyTaskProgress& v);
void to_json(StoredJson::Json& j, const DailyTaskData& v);
void from_json(const StoredJson::Json& j, DailyTaskData& v);
