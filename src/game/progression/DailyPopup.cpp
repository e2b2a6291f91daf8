/*
 * Shows the daily gifts and the daily tasks in one popup, one tab at a time. The template builds
 * the frame, both tabs and both contents, then adds the component and hands it the parts. Start
 * connects the buttons, and a tab press goes through ShowTab, which switches faces and contents
 * together and records the choice in _isRewardActive. What the template leaves visible must agree
 * with that flag's first value.
 */
#include "game/progression/DailyPopup.h"

#include "game/progression/DailyRewardPopup.h"
#include "game/progression/DailyTaskPopup.h"
#include "game/progression/UIConditionController.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

// The return type is deduced, so this must stay above SetParts and MissingParts, which use it.
auto DailyPopup::PartList() {
    return std::tuple{
        WirePart("_taskTabBtn", &Parts::taskTabBtn, &DailyPopup::_taskTabBtn),
        WirePart("_rewardTabBtn", &Parts::rewardTabBtn, &DailyPopup::_rewardTabBtn),
        WirePart("_closeBtn", &Parts::closeBtn, &DailyPopup::_closeBtn),
        WirePart("_dailyTaskUI", &Parts::dailyTaskUI, &DailyPopup::_dailyTaskUI),
        WirePart("_dailyRewardUI", &Parts::dailyRewardUI, &DailyPopup::_dailyRewardUI)};
}

void DailyPopup::SetParts(const Parts& parts) {
    // The four tab faces are not in PartList, so they are copied here by hand and MissingParts
    // does not report them; ShowTab tests each one instead.
    _taskActiveTab = parts.taskActiveTab;
    _taskUnactiveTab = parts.taskUnactiveTab;
    _rewardActiveTab = parts.rewardActiveTab;
    _rewardUnactiveTab = parts.rewardUnactiveTab;
    CopyParts(*this, parts, PartList());
}

std::vector<std::string> DailyPopup::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

void DailyPopup::Start() {
    if (_taskTabBtn) _taskTabBtn->AddListener([this] { OnClickTaskTab(); });
    if (_rewardTabBtn) _rewardTabBtn->AddListener([this] { OnClickRewardTab(); });
    if (_closeBtn) _closeBtn->AddListenerOnceTime([this] { OnClickClose(); });
}

void DailyPopup::OnClickTaskTab() {
    // A press on the tab already shown changes nothing.
    if (_isRewardActive) ShowTab(false);
}

void DailyPopup::OnClickRewardTab() {
    if (!_isRewardActive) ShowTab(true);
}

// The two tabs are opposites: with reward true, the gifts get their selected face and their
// content, while the tasks get the unselected face and are hidden. The flag must change along with
// them, as the click handlers decide by it alone.
void DailyPopup::ShowTab(bool reward) {
    if (_rewardActiveTab) _rewardActiveTab->SetActive(reward);
    if (_rewardUnactiveTab) _rewardUnactiveTab->SetActive(!reward);
    if (_taskActiveTab) _taskActiveTab->SetActive(!reward);
    if (_taskUnactiveTab) _taskUnactiveTab->SetActive(reward);
    if (_dailyTaskUI) _dailyTaskUI->GetGameObject().SetActive(!reward);
    if (_dailyRewardUI) _dailyRewardUI->GetGameObject().SetActive(reward);
    _isRewardActive = reward;
}

void DailyPopup::OnClickClose() {
    if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
}

namespace {

// A tab: its selected and unselected faces under one button.
GameButton* AddTab(GameObject* parent, const std::string& name, const std::string& caption,
                   Vec2 position, GameObject*& active, GameObject*& unactive) {
    // The button's own caption stays empty; one shared caption is added after both faces, so it
    // serves whichever face is active.
    GameButton* button = build::AddButton(name, parent, "ui/button_round_grey", "", build::TOP,
                                          position, {420, 120});
    GameObject* object = &button->GetGameObject();
    // Both faces go back through the reference parameters, straight into the caller's Parts.
    active = &build::Sliced(build::AddImage("Active", object, "ui/button_green", build::CENTER, {},
                                            {420, 120}),
                            40)
                  ->GetGameObject();
    unactive = &build::Sliced(build::AddImage("Unactive", object, "ui/button_round_grey",
                                              build::CENTER, {}, {420, 120}),
                              40)
                    ->GetGameObject();
    build::Outlined(build::AddText("Caption", object, caption, 48, Color::White(), build::CENTER,
                                   {}, {400, 100}));
    return button;
}

}  // namespace

Template DailyPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome = BuildPopupChrome(parent, "Daily", "Daily", {{1000, 1620}, {}, true});
        GameObject* body = chrome.body;
        DailyPopup::Parts parts;
        parts.rewardTabBtn = AddTab(body, "RewardTab", "Gifts", {-220, -70}, parts.rewardActiveTab,
                                    parts.rewardUnactiveTab);
        parts.taskTabBtn = AddTab(body, "TaskTab", "Tasks", {220, -70}, parts.taskActiveTab,
                                  parts.taskUnactiveTab);
        // The tabs end 70 + 120 / 2 = 130 below the top of the body, which the 140 given here
        // clears.
        GameObject* content = &build::Fill("Content", body, {0, 0}, {0, 140})->GetGameObject();
        parts.dailyRewardUI = BuildDailyRewardUI(content);
        parts.dailyTaskUI = BuildDailyTaskUI(content);
        // The badges sit on the button objects, not on a face, so switching tabs does not hide
        // them.
        AddBadge<DailyRewardCondition>(&parts.rewardTabBtn->GetGameObject());
        AddBadge<DailyTaskCondition>(&parts.taskTabBtn->GetGameObject());
        parts.closeBtn = chrome.closeButton;
        // Starts on the gifts, to match _isRewardActive being true. With the tasks showing
        // instead, a press on the gifts tab would be ignored as already selected.
        parts.taskActiveTab->SetActive(false);
        parts.rewardUnactiveTab->SetActive(false);
        parts.dailyTaskUI->GetGameObject().SetActive(false);
        auto* popup = chrome.root->AddComponent<DailyPopup>();
        popup->SetMainUI(chrome.panel);
        // Start connects only the buttons it finds set, so the parts must be in place before it
        // runs.
        popup->SetParts(parts);
        return chrome.root;
    };
}
