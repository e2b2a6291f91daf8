#include "game/progression/DailyTaskData.h"

using StoredJson::Json;
using StoredJson::ReadField;

void to_json(Json& j, const TaskProgressDetail& v) {
    j = Json{{"TaskType", static_cast<int>(v.TaskType)}, {"Progress", v.Progress}};
}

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
