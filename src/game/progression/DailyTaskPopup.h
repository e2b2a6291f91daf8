#pragma once

#include <vector>

#include "game/shell/WiredParts.h"
#include "platform/Engine.h"
#include "platform/object/Component.h"
#include "platform/particles/UIParticleEmitter.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class GameButton;
class TaskDataSO;
class TaskDataContainerSO;

// One row of the task list: the task, its progress, and Claim or Go.
class TaskController : public engine::Component, public WiredParts {
  public:
    static constexpr float REWARD_ARRIVAL_VOLUME = 0.6f;

    struct Parts {
        engine::Image* iconReward = nullptr;
        engine::Image* progressFill = nullptr;
        engine::Text* rewardAmountTxt = nullptr;
        engine::Text* taskDescriptionTxt = nullptr;
        engine::Text* taskProgressInnerTxt = nullptr;
        engine::Text* taskDescriptionOutTxt = nullptr;
        GameButton* claimBtn = nullptr;
        GameButton* goBtn = nullptr;
        engine::GameObject* doneObj = nullptr;
        engine::UIParticleEmitter* rewardEffect = nullptr;
    };
    void SetParts(const Parts& parts);
    std::vector<std::string> MissingParts() const override;

    void Init(const TaskDataSO& dataSo, int taskId);
    bool IsDone() const;
    bool IsClaimed() const;
    float GetCurrentProgress() const;
    int TaskId() const { return _taskId; }
    engine::UIParticleEmitter* RewardEffect() const { return _rewardEffect.Get(); }

    void OnClickClaim();
    void OnClickGo();

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    void UpdateState();
    // Each batch of reward particles reaching their target rings and bumps it.
    void GreetArrivals();

    engine::Ref<engine::Image> _iconReward, _progressFill;
    engine::Ref<engine::Text> _rewardAmountTxt, _taskDescriptionTxt, _taskProgressInnerTxt,
        _taskDescriptionOutTxt;
    engine::Ref<GameButton> _claimBtn, _goBtn;
    engine::Ref<engine::GameObject> _claimBtnObj, _goBtnObj, _doneObj;
    engine::Ref<engine::UIParticleEmitter> _rewardEffect;
    engine::TweenHandle _targetPunch;
    int _arrivalsGreeted = 0;
    const TaskDataSO* _taskDataSo = nullptr;
    int _taskId = 0;
};

// The day's task list, claimable rows first.
class DailyTaskPopup : public engine::Component {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/DailyTask";

    void SetParts(engine::GameObject* taskUIContainer, engine::Template rowTemplate);
    // The shipped list unless a test gives its own before the start step.
    void SetTaskData(const TaskDataContainerSO* tasks) { taskDataContainerSo = tasks; }
    void OnClickClose();

    // Done and unclaimed in list order, then unfinished by progress, highest first, then claimed.
    void Sort();
    const std::vector<engine::Ref<TaskController>>& Tasks() const { return _tasks; }

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    const TaskDataContainerSO& Data() const;

    const TaskDataContainerSO* taskDataContainerSo = nullptr;
    engine::Template _rowTemplate;
    engine::Ref<engine::GameObject> _taskUIContainer;
    std::vector<engine::Ref<TaskController>> _tasks;
};

// The list's content under `parent`, filling it.
DailyTaskPopup* BuildDailyTaskUI(engine::GameObject* parent);
engine::Template DailyTaskPopupTemplate();
