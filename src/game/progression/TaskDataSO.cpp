/*
 * Loads the list of tasks from a JSON asset and turns each entry into goals, texts and rewards.
 * Load parses the file and the from_json overloads convert it level by level, from task to goals.
 * Fields read with at() are required and throw when absent; the others fall back to defaults.
 */
#include "game/progression/TaskDataSO.h"

#include <nlohmann/json.hpp>

#include "game/progression/ChestDataSO.h"
#include "platform/log/Log.h"
#include "platform/resources/JsonInt.h"
#include "platform/resources/Resources.h"

int TaskDataSO::Target() const {
    int target = 0;
    for (const TaskDetail& detail : TaskDetails) target += detail.Target;
    return target;
}

TaskDataContainerSO TaskDataContainerSO::Load(const std::string& assetPath) {
    TaskDataContainerSO container;
    engine::OneLinePerFile oneLine(assetPath);
    if (auto json = engine::LoadJsonAsset(assetPath)) try {
            // The list is built in full before it is assigned, so one bad task leaves Tasks empty
            // rather than half filled.
            container.Tasks = json->at("Tasks").get<std::vector<TaskDataSO>>();
        } catch (const nlohmann::json::exception& e) {
            engine::LogError("{}: {}", assetPath, e.what());
        }
    return container;
}

const TaskDataContainerSO& TaskDataContainerSO::Shipped() {
    // A function-local static, so the asset is loaded on the first call and shared from then on.
    static const TaskDataContainerSO shipped = Load("data/TaskDataContainerSO.json");
    return shipped;
}

void from_json(const nlohmann::json& j, TaskDetail& v) {
    v.TaskType = static_cast<TaskType>(engine::JsonInt(j.at("TaskType")));
    v.Target = engine::JsonInt(j.at("Target"));
}

void from_json(const nlohmann::json& j, TaskDataSO& v) {
    v.TaskDetails = j.at("TaskDetails").get<std::vector<TaskDetail>>();
    v.TaskDescription = j.at("TaskDescription").get<std::string>();
    v.RewardIcon = j.value("RewardIcon", "");
    v.AmountRewardEffect = engine::JsonInt(j, "AmountRewardEffect", 0);
    const int target = engine::JsonInt(j, "RewardTargetEffect", 0);
    // The range is checked before the cast: -1 or a number above Clock logs a warning and becomes
    // None, and the rest of the task still loads.
    const bool known = target >= 0 && target <= static_cast<int>(UITargetType::Clock);
    if (!known) engine::LogWarning("task reward target {} is no anchor kind; none", target);
    v.RewardTargetEffect = known ? static_cast<UITargetType>(target) : UITargetType::None;
    v.RewardAmount = engine::JsonInt(j, "RewardAmount", 0);
    v.Rewards = j.value("Rewards", std::vector<RewardData>{});
}
