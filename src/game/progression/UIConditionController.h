#pragma once

#include <vector>

#include "core/EventManager.h"
#include "platform/Engine.h"
#include "platform/object/Component.h"

class SkinDataSO;
class TaskDataContainerSO;

// A marker on a button that shows while every condition holds, checked two frames after it is
// enabled and again on each named event; an optional alternative shows while one fails.
class UIConditionController : public engine::Component {
  public:
    void SetParts(engine::GameObject* eligibleUI,
                  engine::GameObject* notEnoughtConditionUI = nullptr,
                  bool hideOnNotEnoughtCondition = true);

    void AddCondition(bool condition) { conditions.push_back(condition); }
    void AddListener(EventManager::EVENT_TYPE eventType) { signals.push_back(eventType); }
    void Check();

    bool IsEligibleShown() const;

  protected:
    virtual void OnBeforeCheck() = 0;
    virtual void OnAddListener() = 0;
    virtual void AfterStart() {}
    virtual void OnShowUI() {}
    virtual void AfterDestroy() {}

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool hideOnNotEnoughtCondition = true;
    engine::Ref<engine::GameObject> notEnoughtConditionUI, eligibleUI;
    std::vector<EventManager::EVENT_TYPE> signals;
    std::vector<bool> conditions;
};

// Any task or, failing that, a first-week gift is waiting (the daily button).
class DailyNotifyCondition : public UIConditionController {
  public:
    void SetTasks(const TaskDataContainerSO* tasks) { _taskDataContainerSO = tasks; }

  protected:
    void OnBeforeCheck() override;
    void OnAddListener() override;

  private:
    const TaskDataContainerSO* _taskDataContainerSO = nullptr;
};

// A first-week gift is waiting (the calendar tab).
class DailyRewardCondition : public UIConditionController {
  protected:
    void OnBeforeCheck() override;
    void OnAddListener() override;
};

// A task is done and not yet claimed (the task tab).
class DailyTaskCondition : public UIConditionController {
  public:
    void SetTasks(const TaskDataContainerSO* tasks) { _taskDataContainerSO = tasks; }

  protected:
    void OnBeforeCheck() override;
    void OnAddListener() override;

  private:
    const TaskDataContainerSO* _taskDataContainerSO = nullptr;
};

// A newly owned skin has not been looked at (the outfit button).
class OutfitCondition : public UIConditionController {
  public:
    void SetSkins(std::vector<const SkinDataSO*> skinList) { skins = std::move(skinList); }

  protected:
    void OnBeforeCheck() override;
    void OnAddListener() override;

  private:
    std::vector<const SkinDataSO*> skins;
};

// A red dot at the top right of `button`, driven by a condition of type T.
template <class T>
T* AddBadge(engine::GameObject* button);
