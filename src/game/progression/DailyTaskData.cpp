/*
 * Keeps the day's task counts and claims in one cached record and writes it to the store as JSON.
 * Progress is held per task and, within a task, per task type, so a reader either sums the types
 * or asks for one. InitData has to run before the day's counts are read or added to, since it
 * empties the record once the stored day is past.
 */
#include "game/progression/DailyTaskData.h"

#include <algorithm>

#include "core/EventManager.h"
#include "game/progression/DailyTaskManager.h"
#include "game/progression/GameUtils.h"

using StoredJson::Json;
using StoredJson::ReadField;

void to_json(Json& j, const TaskProgressDetail& v) {
    j = Json{{"TaskType", static_cast<int>(v.TaskType)}, {"Progress", v.Progress}};
}

// The enum travels as an int. The int starts from v's present type, so v keeps that type if the
// read leaves it untouched.
void from_json(const Json& j, TaskProgressDetail& v) {
    int type = static_cast<int>(v.TaskType);
    ReadField(j, "TaskType", type);
    v.TaskType = static_cast<TaskType>(type);
    ReadField(j, "Progress", v.Progress);
}

void to_json(Json& j, const DailyTaskProgress& v) {
    j = Json{{"TaskId", v.TaskId}, {"TaskProgressDetails", v.TaskProgressDetails}};
}

void from_json(const Json& j, DailyTaskProgress& v) {
    ReadField(j, "TaskId", v.TaskId);
    ReadField(j, "TaskProgressDetails", v.TaskProgressDetails);
}

void to_json(Json& j, const DailyTaskData& v) {
    j = Json{
        {"LastDay", v.LastDay}, {"TasksClaimed", v.TasksClaimed}, {"TaskDetails", v.TaskDetails}};
}

void from_json(const Json& j, DailyTaskData& v) {
    ReadField(j, "LastDay", v.LastDay);
    ReadField(j, "TasksClaimed", v.TasksClaimed);
    ReadField(j, "TaskDetails", v.TaskDetails);
}

namespace {

// The pointer leads into TaskDetails itself, so adding an entry or clearing the list makes it
// invalid.
DailyTaskProgress* Entry(DailyTaskData& data, int taskId) {
    for (DailyTaskProgress& entry : data.TaskDetails)
        if (entry.TaskId == taskId) return &entry;
    return nullptr;
}

}  // namespace

const std::vector<int>& DailyTaskData::GetTasksClaimed() {
    return GetData().TasksClaimed;
}

const std::vector<DailyTaskProgress>& DailyTaskData::GetTasksProgress() {
    return GetData().TaskDetails;
}

bool DailyTaskData::IsClaimed(int taskId) {
    const std::vector<int>& claimed = GetTasksClaimed();
    return std::find(claimed.begin(), claimed.end(), taskId) != claimed.end();
}

// Appends without looking for an earlier claim of the same id. The event goes out after the save,
// so a listener that reads the record finds the claim in it.
void DailyTaskData::AddTaskClaimed(int index) {
    GetData().TasksClaimed.push_back(index);
    SaveData();
    EventManager::EmitEvent(EventManager::EVENT_TYPE::CLAIM_TASK);
}

int DailyTaskData::GetTaskProgress(int taskId) {
    const DailyTaskProgress* entry = Entry(GetData(), taskId);
    if (!entry) return 0;
    int sum = 0;
    for (const TaskProgressDetail& detail : entry->TaskProgressDetails)
        sum = GameUtils::SaturatingAdd(sum, detail.Progress);
    return sum;
}

int DailyTaskData::GetTaskProgress(int taskId, ::TaskType taskType) {
    const DailyTaskProgress* entry = Entry(GetData(), taskId);
    if (!entry) return 0;
    for (const TaskProgressDetail& detail : entry->TaskProgressDetails)
        if (detail.TaskType == taskType) return detail.Progress;
    return 0;
}

void DailyTaskData::AddTaskProgress(int index, ::TaskType taskType, int value) {
    DailyTaskData& data = GetData();
    DailyTaskProgress* entry = Entry(data, index);
    if (!entry) {
        data.TaskDetails.push_back({index, {}});
        // The entry is taken from the list after the push, because growing the vector may move its
        // elements.
        entry = &data.TaskDetails.back();
    }
    auto detail =
        std::find_if(entry->TaskProgressDetails.begin(), entry->TaskProgressDetails.end(),
                     [taskType](const TaskProgressDetail& d) { return d.TaskType == taskType; });
    // A type's first count becomes its own detail; later ones add to it, so a stored 2 and a value
    // of 1 give 3.
    if (detail == entry->TaskProgressDetails.end())
        entry->TaskProgressDetails.push_back({taskType, value});
    else
        detail->Progress = GameUtils::SaturatingAdd(detail->Progress, value);
    SaveData();
}

void DailyTaskData::InitData() {
    DailyTaskData& data = GetData();
    if (!IsPastDay(data.LastDay)) return;
    // The new day's claims open here: the reset, its log-in and the moment are one change.
    engine::StoreTransaction together;
    // The old counts must go before FollowTask runs: it reads this record, and yesterday's log-in
    // of 1 out of 1 would make it return without counting today's.
    data.TasksClaimed.clear();
    data.TaskDetails.clear();
    data.LastDay = StartOfToday();
    PlayerClock::RememberNow();
    SaveData();
    DailyTaskManager::FollowTask(DailyTaskManager::LOGIN_TASK_ID, ::TaskType::Login, 1, 1);
}
