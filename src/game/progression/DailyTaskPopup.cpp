/*
 * Shows the day's tasks as rows, where a finished task can be claimed and an unfinished one leads
 * to play. The templates build the node trees and hand their parts to the components; the list's
 * start step then makes a row for each task, and later showings refresh and reorder those rows.
 * Rows store no counts of their own: they read the daily record by task id, which is the task's
 * index in the list. A successful claim plays the row's reward particles, opens the reward popup
 * and switches the row's buttons.
 */
#include "game/progression/DailyTaskPopup.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/progression/CommonData.h"
#include "game/progression/DailyTaskData.h"
#include "game/progression/GameUtils.h"
#include "game/progression/TaskDataSO.h"
#include "game/progression/Wealth.h"
#include "game/shell/SFXManager.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/popup/Popup.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/EffectPresets.h"
#include "game/shell/widgets/GameButton.h"
#include "game/stage/UITarget.h"
#include "platform/object/GameObject.h"
#include "platform/particles/UIParticleEmitter.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/MediationManager.h"

using namespace engine;

// ---- Row

auto TaskController::PartList() {
    // The icon, the reward amount and the two count texts are left out here and copied by hand in
    // SetParts, so MissingParts does not report them. Init checks each of those before using it.
    return std::tuple{
        WirePart("_progressFill", &Parts::progressFill, &TaskController::_progressFill),
        WirePart("_taskDescriptionTxt", &Parts::taskDescriptionTxt,
                 &TaskController::_taskDescriptionTxt),
        WirePart("_claimBtn", &Parts::claimBtn, &TaskController::_claimBtn),
        WirePart("_goBtn", &Parts::goBtn, &TaskController::_goBtn),
        WirePart("_doneObj", &Parts::doneObj, &TaskController::_doneObj),
        WirePart("_rewardEffect", &Parts::rewardEffect, &TaskController::_rewardEffect)};
}

void TaskController::SetParts(const Parts& parts) {
    _iconReward = parts.iconReward;
    CopyParts(*this, parts, PartList());
    _rewardAmountTxt = parts.rewardAmountTxt;
    _taskProgressInnerTxt = parts.taskProgressInnerTxt;
    _taskDescriptionOutTxt = parts.taskDescriptionOutTxt;
    // The buttons' objects are kept beside the buttons because UpdateState shows and hides whole
    // objects.
    if (parts.claimBtn) _claimBtnObj = &parts.claimBtn->GetGameObject();
    if (parts.goBtn) _goBtnObj = &parts.goBtn->GetGameObject();
}

std::vector<std::string> TaskController::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

void TaskController::Start() {
    if (_claimBtn) _claimBtn->AddListener([this] { OnClickClaim(); });
    // Go starts a level: once per showing.
    if (_goBtn) _goBtn->AddListenerOnceTime([this] { OnClickGo(); });
}

// Runs when the row is made and again when the list is enabled, so it sets each value afresh. The
// row keeps a pointer to dataSo, which must therefore outlive it.
void TaskController::Init(const TaskDataSO& dataSo, int taskId) {
    _taskDataSo = &dataSo;
    _taskId = taskId;
    const int target = dataSo.Target();
    const int progress = DailyTaskData::GetTaskProgress(taskId);
    if (_iconReward) _iconReward->SetSprite(dataSo.RewardIcon);
    // The cast keeps this from being an integer division: 3 of 5 fills 0.6 of the bar, where
    // integers would give 0. A target of 0 shows a full bar instead of dividing by zero.
    if (_progressFill)
        _progressFill->SetFillAmount(target > 0 ? static_cast<float>(progress) / target : 1);
    if (_rewardAmountTxt) _rewardAmountTxt->SetText(fmt::format("+{0}", dataSo.RewardAmount));
    if (_taskDescriptionTxt) _taskDescriptionTxt->SetText(dataSo.TaskDescription);
    const std::string count = fmt::format("{0}/{1}", progress, target);
    if (_taskProgressInnerTxt) _taskProgressInnerTxt->SetText(count);
    if (_taskDescriptionOutTxt) _taskDescriptionOutTxt->SetText(count);
    if (UIParticleEmitter* effect = _rewardEffect.Get()) {
        effect->SetSprite(dataSo.RewardIcon);
        effect->SetEmissionRate(static_cast<float>(dataSo.AmountRewardEffect));
        // The flight's goal is looked up at each Init. When no such target exists, an empty
        // reference replaces the one set before.
        RectTransform* flyTo = UITarget::First(dataSo.RewardTargetEffect);
        effect->SetAttractor(flyTo ? Ref<GameObject>(&flyTo->GetGameObject()) : Ref<GameObject>());
    }
    UpdateState();
}

void TaskController::Update() {
    GreetArrivals();
}

void TaskController::OnDisable() {
    if (_rewardEffect) _rewardEffect->Stop(true);
}

// Compares the emitter's arrival count with the number already greeted. Going from 3 to 5 within
// one frame gives one sound and at most one bump, not two.
void TaskController::GreetArrivals() {
    UIParticleEmitter* effect = _rewardEffect.Get();
    if (!effect) return;
    const int arrived = effect->Simulation().Arrived();
    if (arrived <= _arrivalsGreeted) {
        // When the emitter's count falls, say from 8 to 0, the mark comes down with it; left at 8,
        // it would keep the next arrivals silent.
        _arrivalsGreeted = std::min(_arrivalsGreeted, arrived);
        return;
    }
    _arrivalsGreeted = arrived;
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlaySound(Configs::SOUND_INDEX::REWARD_COLLECT, REWARD_ARRIVAL_VOLUME);
    RectTransform* target =
        _taskDataSo ? UITarget::First(_taskDataSo->RewardTargetEffect) : nullptr;
    // One bump at a time, so the target always settles back to its own size.
    if (target && !_targetPunch.IsPlaying())
        _targetPunch = Tween::DoPunchScale(target->GetTransform(), {0.15f, 0.15f, 0}, 0.2f, 4, 0.5f)
                           .SetUpdate(true);
}

// Compares the sum over the task's types with the task's target, the same test AnyTaskClaimable
// makes. A row that has not been through Init is never done.
bool TaskController::IsDone() const {
    return _taskDataSo && DailyTaskData::GetTaskProgress(_taskId) >= _taskDataSo->Target();
}

bool TaskController::IsClaimed() const {
    return DailyTaskData::IsClaimed(_taskId);
}

// Sort uses this to rank unfinished rows. Without a positive target the answer is 1, in line with
// the full bar Init draws.
float TaskController::GetCurrentProgress() const {
    const int target = _taskDataSo ? _taskDataSo->Target() : 0;
    if (target <= 0) return 1;
    return static_cast<float>(DailyTaskData::GetTaskProgress(_taskId)) / static_cast<float>(target);
}

// At most one of the three objects is active: the done mark once claimed, Claim when finished but
// unclaimed, Go otherwise. Being claimed outweighs the progress.
void TaskController::UpdateState() {
    const bool claimed = IsClaimed();
    const bool done = IsDone();
    if (_claimBtnObj) _claimBtnObj->SetActive(!claimed && done);
    if (_goBtnObj) _goBtnObj->SetActive(!claimed && !done);
    if (_doneObj) _doneObj->SetActive(claimed);
}

void TaskController::OnClickClaim() {
    // A row redrawn between the press and its handling may no longer be claimable.
    if (!_taskDataSo || !Wealth::ClaimTask(_taskId, _taskDataSo->Rewards, IsDone())) return;
    if (_rewardEffect) {
        // The mark starts from zero before the new burst plays, so the burst's first arrival is
        // already above it.
        _arrivalsGreeted = 0;
        _rewardEffect->Play();
    }
    GameUtils::ShowPopupReward(_taskDataSo->Rewards, nullptr);
    // Comes after the claim because it reads the record again to choose between Claim and the done
    // mark.
    UpdateState();
}

void TaskController::OnClickGo() {
    UIManager* ui = UIManager::Instance();
    // The list is hidden before anything else opens; in the other order this call could close the
    // heart popup instead.
    if (ui) ui->HidePopup();
    if (CommonData::Heart() <= 0) {
        if (ui) ui->ShowHeartRestore();
    } else {
        GameManager::StartLevel();
    }
    // As with the home Play button, a level (or the heart shop) takes the screen: no banner.
    if (auto* ads = HalvaneSDK::MediationManager::Instance()) ads->ShowBanner(false);
}

// ---- List

void DailyTaskPopup::SetParts(GameObject* taskUIContainer, Template rowTemplate) {
    _taskUIContainer = taskUIContainer;
    _rowTemplate = std::move(rowTemplate);
}

// Start and OnEnable both go through here, so row i and task i come from the same list.
const TaskDataContainerSO& DailyTaskPopup::Data() const {
    return taskDataContainerSo ? *taskDataContainerSo : TaskDataContainerSO::Shipped();
}

// Without a container or a row template no rows are made, and _tasks stays empty.
void DailyTaskPopup::Start() {
    if (!_taskUIContainer || !_rowTemplate) return;
    const std::vector<TaskDataSO>& tasks = Data().Tasks;
    for (int i = 0; i < static_cast<int>(tasks.size()); ++i) {
        GameObject* row =
            Engine::Current().Instantiate(_rowTemplate, &_taskUIContainer->GetTransform());
        auto* task = row->GetComponent<TaskController>();
        if (!task) continue;
        task->Init(tasks[i], i);
        _tasks.emplace_back(task);
    }
    Sort();
}

void DailyTaskPopup::OnEnable() {
    // The day is checked before the rows are read, so a list opened after midnight shows the new
    // day's counts and not yesterday's.
    DailyTaskData::InitData();
    const std::vector<TaskDataSO>& tasks = Data().Tasks;
    // While no rows exist yet this loop does nothing, and Start fills them in itself. The second
    // bound keeps the index inside the task list.
    for (std::size_t i = 0; i < _tasks.size() && i < tasks.size(); ++i)
        if (_tasks[i]) _tasks[i]->Init(tasks[i], static_cast<int>(i));
    if (!_tasks.empty()) Sort();
}

void DailyTaskPopup::Sort() {
    std::vector<TaskController*> ready, open, claimed;
    for (const Ref<TaskController>& task : _tasks) {
        if (!task) continue;
        if (task->IsClaimed())
            claimed.push_back(task.Get());
        else if (task->IsDone())
            ready.push_back(task.Get());
        else
            open.push_back(task.Get());
    }
    // The stable sort leaves rows of equal progress in list order: 0.2, 0.8, 0.2 becomes the
    // second row, then the first, then the third.
    std::stable_sort(open.begin(), open.end(), [](TaskController* a, TaskController* b) {
        return a->GetCurrentProgress() > b->GetCurrentProgress();
    });
    // One counter runs through all three groups, so with 2 ready and 3 open rows the first claimed
    // row gets index 5.
    int order = 0;
    for (const auto* group : {&ready, &open, &claimed})
        for (TaskController* task : *group) task->GetTransform().SetSiblingIndex(order++);
}

void DailyTaskPopup::OnClickClose() {
    if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
}

// ---- Templates

namespace {

constexpr Vec2 ROW_SIZE{900, 130};
constexpr Vec2 REWARD_ICON_AT{-385, 10};
// Above every popup, the reward-collect popup the claim opens included.
constexpr int REWARD_EFFECT_ORDER = 150;

// The reward particles start at the row's reward icon and draw on a canvas of their own.
UIParticleEmitter* RewardEffect(GameObject* row) {
    GameObject* node =
        &build::Node("RewardEffect", row, build::CENTER, REWARD_ICON_AT, {10, 10})->GetGameObject();
    node->AddComponent<Canvas>()->SetSortingOrder(REWARD_EFFECT_ORDER);
    auto* effect = node->AddComponent<UIParticleEmitter>();
    // The preset sets only the general behaviour; the sprite, emission rate and destination depend
    // on the task and are set in Init.
    effect->Settings() = EffectPreset(Effect::RewardFlight);
    return effect;
}

// The returned function builds a fresh row at each call. Its texts are placeholders until Init
// puts in the task's own.
Template RowTemplate() {
    return [](Transform* parent) {
        auto* rect = Engine::Current().CreateObject("Task", parent)->AddComponent<RectTransform>();
        rect->Place(build::CENTER, build::CENTER, {}, ROW_SIZE);
        GameObject* row = &rect->GetGameObject();
        build::Sliced(build::AddImage("Bg", row, "ui/panel", build::CENTER, {}, ROW_SIZE), 30)
            ->SetColor(build::CREAM);
        TaskController::Parts parts;
        parts.iconReward =
            build::AddImage("RewardIcon", row, "", build::CENTER, REWARD_ICON_AT, {80, 80});
        parts.iconReward->SetPreserveAspect(true);
        parts.rewardAmountTxt =
            build::Outlined(build::AddText("RewardAmount", row, "+0", 34, Color::White(),
                                           build::CENTER, {-385, -42}, {120, 44}),
                            3);
        parts.taskDescriptionTxt = build::AddText("Description", row, "", 40, build::BROWN,
                                                  build::CENTER, {-50, 28}, {520, 56});
        Image* track = build::Sliced(
            build::AddImage("Track", row, "ui/slider_track", build::CENTER, {-50, -28}, {520, 44}),
            20);
        parts.progressFill = build::AddImage("Fill", &track->GetGameObject(), "ui/slider_fill",
                                             build::CENTER, {}, {520, 44});
        // The filled type is what makes Init's fill amount visible: at 0.6, the image covers 0.6
        // of the track's width.
        parts.progressFill->SetType(Image::Type::Filled);
        parts.progressFill->SetFillMethod(Image::FillMethod::Horizontal);
        parts.taskProgressInnerTxt =
            build::Outlined(build::AddText("ProgressInner", &track->GetGameObject(), "0/0", 30,
                                           Color::White(), build::CENTER, {}, {520, 44}),
                            3);
        // Claim, Go and the done mark share one spot and size, and rely on UpdateState to keep no
        // more than one of them showing.
        parts.claimBtn = build::AddButton("Claim", row, "ui/button_green", "Claim", build::CENTER,
                                          {330, 0}, {200, 100});
        parts.goBtn = build::AddButton("Go", row, "ui/button_blue", "Go", build::CENTER, {330, 0},
                                       {200, 100});
        // The star and its text hang under one node, so a single switch shows or hides both.
        GameObject* done =
            &build::Node("Done", row, build::CENTER, {330, 0}, {200, 100})->GetGameObject();
        build::AddImage("Star", done, "icons/star", build::CENTER, {-55, 0}, {70, 70});
        build::AddText("DoneText", done, "Done", 40, build::GREEN_EDGE, build::CENTER, {30, 0},
                       {120, 60});
        parts.doneObj = done;
        parts.rewardEffect = RewardEffect(row);
        // SetParts copies the pointers at this moment, so a part filled in later would not reach
        // the row.
        row->AddComponent<TaskController>()->SetParts(parts);
        return row;
    };
}

}  // namespace

// The list component sits on the root, while the rows go under the inner container, whose column
// sets their spacing.
DailyTaskPopup* BuildDailyTaskUI(GameObject* parent) {
    GameObject* root = &build::Fill("DailyTaskUI", parent)->GetGameObject();
    GameObject* container = &build::Fill("Tasks", root)->GetGameObject();
    auto* column = container->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetChildAlignment(TextAnchor::UpperCenter);
    auto* list = root->AddComponent<DailyTaskPopup>();
    // Both parts are handed over right after the component is added, because its start step gives
    // up without them.
    list->SetParts(container, RowTemplate());
    return list;
}

namespace {

// Adds nothing to Popup but a distinct type for this popup's root.
class DailyTaskOnlyPopup : public Popup {};

}  // namespace

Template DailyTaskPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome =
            BuildPopupChrome(parent, "DailyTask", "Daily tasks", {{980, 1450}, {}, true});
        DailyTaskPopup* list = BuildDailyTaskUI(chrome.body);
        chrome.root->AddComponent<DailyTaskOnlyPopup>()->SetMainUI(chrome.panel);
        // The button holds a Ref and not a bare pointer, so a press after the list is gone does
        // nothing.
        chrome.closeButton->AddListenerOnceTime([list = Ref<DailyTaskPopup>(list)] {
            if (list) list->OnClickClose();
        });
        return chrome.root;
    };
}
