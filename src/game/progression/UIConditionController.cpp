/*
 * Shows or hides a marker depending on conditions that subclasses supply. Start asks the subclass
 * which events matter and subscribes Check to each of them; OnEnable schedules a check as well.
 * Check collects fresh results through OnBeforeCheck and switches the marker and its alternative.
 * The subclasses hold no result of their own: they query the task, daily-reward and store state
 * again on every check. AddBadge builds the dot and attaches the condition to a button.
 */
#include "game/progression/UIConditionController.h"

#include <algorithm>

#include "core/AppMainThread.h"
#include "core/Configs.h"
#include "game/cosmetics/AssetsManager.h"
#include "game/cosmetics/SkinDataSO.h"
#include "game/progression/DailyRewardClock.h"
#include "game/progression/DailyRewardPopup.h"
#include "game/progression/DailyTaskManager.h"
#include "game/progression/TaskDataSO.h"
#include "game/progression/UserData.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/flow/StartUpManager.h"
#include "platform/object/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"

using namespace engine;
using EVENT_TYPE = EventManager::EVENT_TYPE;

void UIConditionController::SetParts(GameObject* eligible, GameObject* notEnough,
                                     bool hideOnNotEnough) {
    eligibleUI = eligible;
    notEnoughtConditionUI = notEnough;
    hideOnNotEnoughtCondition = hideOnNotEnough;
}

void UIConditionController::Check() {
    // OnBeforeCheck appends, so results of the previous check must go first, or one old false
    // would keep the marker hidden.
    conditions.clear();
    OnBeforeCheck();
    // A single false fails the check; with no conditions at all it passes.
    const bool failed = std::find(conditions.begin(), conditions.end(), false) != conditions.end();
    if (eligibleUI) eligibleUI->SetActive(!failed);
    // Runs on every passing check, not just when the marker turns from hidden to shown.
    if (!failed) OnShowUI();
    // With the hide flag set, the alternative object is never touched, neither shown nor hidden.
    if (!hideOnNotEnoughtCondition && notEnoughtConditionUI)
        notEnoughtConditionUI->SetActive(failed);
}

bool UIConditionController::IsEligibleShown() const {
    return eligibleUI && eligibleUI->ActiveSelf();
}

void UIConditionController::OnEnable() {
    // The owner handle skips the check when the badge is gone by then.
    AppMainThread::Instance()->AddDelayFrameAction(2, Ref<Object>(this), [this] {
        // A button hidden within the two frames is skipped; enabling it again schedules another
        // check.
        if (GetGameObject().ActiveInHierarchy()) Check();
    });
}

void UIConditionController::Start() {
    // The list is kept after subscribing because OnDestroy walks it to remove the same event and
    // handler pairs.
    signals.clear();
    OnAddListener();
    for (EVENT_TYPE type : signals)
        EventManager::AddEvent(type, {this, &UIConditionController::Check});
    AfterStart();
}

void UIConditionController::OnDestroy() {
    for (EVENT_TYPE type : signals)
        EventManager::RemoveEvent(type, {this, &UIConditionController::Check});
    AfterDestroy();
}

namespace {

const TaskDataContainerSO& Tasks(const TaskDataContainerSO* tasks) {
    // A null list means the shipped one, so a condition works without SetTasks.
    return tasks ? *tasks : TaskDataContainerSO::Shipped();
}

bool FirstWeekGiftWaiting() {
    return UserData::DailyRewardCount() < DailyRewardPopup::MAX_DAILY_REWARD &&
           Utils::CheckValidDailyReward();
}

}  // namespace

void DailyNotifyCondition::OnBeforeCheck() {
    // Check needs every condition to hold, so the two alternatives are joined into one value here;
    // adding them separately would require both. The gift is only looked at when no task is
    // claimable.
    AddCondition(DailyTaskManager::AnyTaskClaimable(Tasks(_taskDataContainerSO)) ||
                 FirstWeekGiftWaiting());
}
void DailyNotifyCondition::OnAddListener() {
    AddListener(EVENT_TYPE::CLAIM_TASK);
    AddListener(EVENT_TYPE::TASK_UPDATE);
    AddListener(EVENT_TYPE::DAILY_REWARD_CLAIM);
}

void DailyRewardCondition::OnBeforeCheck() {
    AddCondition(FirstWeekGiftWaiting());
}
void DailyRewardCondition::OnAddListener() {
    AddListener(EVENT_TYPE::DAILY_REWARD_CLAIM);
}

void DailyTaskCondition::OnBeforeCheck() {
    AddCondition(DailyTaskManager::AnyTaskClaimable(Tasks(_taskDataContainerSO)));
}
void DailyTaskCondition::OnAddListener() {
    AddListener(EVENT_TYPE::CLAIM_TASK);
    AddListener(EVENT_TYPE::TASK_UPDATE);
}

void OutfitCondition::OnBeforeCheck() {
    bool waiting = false;
    for (const SkinDataSO* skin : skins) {
        if (!skin) continue;
        // A skin counts as waiting when its unlock key holds 1 and its notify key does not. One
        // such skin is enough, so the search stops there.
        const bool owned = Store().GetInt(skin->UnlockKey(), 0) == 1;
        const bool seen = Store().GetInt(StartUpManager::NotifyKey(*skin), 0) == 1;
        if (owned && !seen) {
            waiting = true;
            break;
        }
    }
    AddCondition(waiting);
}
void OutfitCondition::OnAddListener() {
    AddListener(EVENT_TYPE::ANY_OUTFIT_CHANGE);
}

template <class T>
T* AddBadge(GameObject* button) {
    Image* dot = build::AddImage("Badge", button, "ui/badge", {1, 1}, {-22, -22}, {56, 56});
    dot->SetRaycastTarget(false);
    dot->GetGameObject().SetActive(false);
    // The condition sits on the button, not on the dot, so hiding the dot does not deactivate the
    // component that has to show it again. The dot starts hidden until a check passes.
    auto* condition = button->AddComponent<T>();
    condition->SetParts(&dot->GetGameObject());
    return condition;
}

// The template body is visible only in this source file, so each condition type used with AddBadge
// elsewhere needs an instantiation here, or linking fails.
template DailyNotifyCondition* AddBadge<DailyNotifyCondition>(GameObject*);
template DailyRewardCondition* AddBadge<DailyRewardCondition>(GameObject*);
template DailyTaskCondition* AddBadge<DailyTaskCondition>(GameObject*);
template OutfitCondition* AddBadge<OutfitCondition>(GameObject*);
