#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/progression/RewardData.h"
#include "game/progression/TaskType.h"
#include "game/stage/UITarget.h"

// One counted goal of a task.
struct TaskDetail {
    ::TaskType TaskType = ::TaskType::Revived;
    int Target = 0;
};

// One daily task: its goals, the text of its row and what it gives.
class TaskDataSO {
  public:
    std::vector<TaskDetail> TaskDetails;
    std::string TaskDescription;
    std::string RewardIcon;
    int AmountRewardEffect = 0;
    // Where the reward particles fly: the first anchor of that kind on screen.
    UITargetType RewardTargetEffect = UITargetType::None;
    int RewardAmount = 0;
    std::vector<RewardData> Rewards;

    // The sum of the goals' targets.
    int Target() const;
};

// The day's tasks; a task's id is its place in the list.
class TaskDataContainerSO {
  public:
    std::vector<TaskDataSO> Tasks;

    // The shipped list (assets/data/TaskDataContainerSO.json), read once; empty when missing.
    static const TaskDataContainerSO& Shipped();
    // A list asset; one log line and an empty list when it is missing or damaged.
    static TaskDataContainerSO Load(const std::string& assetPath);
};

void from_json(const nlohmann::json& j, TaskDetail& v);
void from_json(const nlohmann::json& j, TaskDataSO& v);
