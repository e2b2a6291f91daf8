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
};

void to_json(StoredJson::Json& j, const TaskProgressDetail& v);
void from_json(const StoredJson::Json& j, TaskProgressDetail& v);
void to_json(StoredJson::Json& j, const DailyTaskProgress& v);
void from_json(const StoredJson::Json& j, DailyTaskProgress& v);
void to_json(StoredJson::Json& j, const DailyTaskData& v);
void from_json(const StoredJson::Json& j, DailyTaskData& v);
