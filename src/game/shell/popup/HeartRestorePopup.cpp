/*
 * Offers a heart for a rewarded ad or for coins, and shows the current count and the time to the
 * next heart. Both ways end alike: lock the buttons, announce the heart, close through UIManager.
 * A loop started in OnEnable keeps the texts fresh while the popup is open.
 * HeartRestorePopupTemplate builds the layout and hands over texts and buttons, which Start then
 * wires.
 */
#include "game/shell/popup/HeartRestorePopup.h"

#include <string>

#include "core/Configs.h"
#include "core/EventManager.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/HeartManager.h"
#include "game/progression/Wealth.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"
#include "services/MediationManager.h"

using namespace engine;

void HeartRestorePopup::SetTexts(Text* currentHeart, Text* heartTime) {
    _currentHeartTxt = currentHeart;
    _heartTimeTxt = heartTime;
}

void HeartRestorePopup::SetButtons(GameButton* ads, GameButton* gold, GameButton* close,
                                   GameButton* cheat) {
    _addHeartAdsBtn = ads;
    _addHeartGoldBtn = gold;
    _closeBtn = close;
    _cheatBtn = cheat;
}

// The cheat button is not listed, so a popup without one still passes the missing-part check; the
// code that uses it tests for null.
auto HeartRestorePopup::PartList() {
    return std::tuple{MemberPart("_currentHeartTxt", &HeartRestorePopup::_currentHeartTxt),
                      MemberPart("_heartTimeTxt", &HeartRestorePopup::_heartTimeTxt),
                      MemberPart("_addHeartAdsBtn", &HeartRestorePopup::_addHeartAdsBtn),
                      MemberPart("_addHeartGoldBtn", &HeartRestorePopup::_addHeartGoldBtn),
                      MemberPart("_closeBtn", &HeartRestorePopup::_closeBtn)};
}

std::vector<std::string> HeartRestorePopup::MissingParts() const {
    // Starts from the base popup's own list, so parts missing there are reported together with
    // these.
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

void HeartRestorePopup::Start() {
    if (_addHeartAdsBtn) _addHeartAdsBtn->AddListener([this] { OnAddHeartAds(); });
    if (_addHeartGoldBtn) _addHeartGoldBtn->AddListener([this] { OnAddHeartGold(); });
    // A one-time listener: closing takes effect once, however often the button is tapped.
    if (_closeBtn) _closeBtn->AddListenerOnceTime([this] { OnClose(); });
    if (_cheatBtn) {
        _cheatBtn->AddListener([this] { OnCheat(); });
        // The cheat button is wired in every run but its object is active only in a debug run.
        _cheatBtn->GetGameObject().SetActive(Configs::IsDebugRun());
    }
    Redraw();
}

void HeartRestorePopup::OnEnable() {
    PopEffect();
    StartRoutine(RedrawLoop());
}

void HeartRestorePopup::OnAddHeartAds() {
    HalvaneSDK::MediationManager* ads = HalvaneSDK::MediationManager::Instance();
    if (!ads) return;
    // The ad's result may arrive after this popup has been destroyed, so the callback holds a Ref
    // and gives up if it is empty. An ad that was not watched through changes nothing and leaves
    // the buttons usable.
    ads->ShowRewarded([self = Ref<HeartRestorePopup>(this)](bool watched) {
        if (!watched || !self) return;
        self->SetButtonsInteractable(false);
        Wealth::GrantHeart();
        // The heart is granted before the announcement, so listeners to BUY_HEART already read the
        // new count.
        self->AnnounceHeart();
        self->Close();
    });
}

void HeartRestorePopup::OnAddHeartGold() {
    // The purchase reports failure by returning false. The popup then stays open with its buttons
    // live, so the player can still choose the ad.
    if (!Wealth::BuyHeartWithCoins(Configs::Gameplay::ADD_HEART_PRICE)) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowToast("Not enough coins");
        return;
    }
    SetButtonsInteractable(false);
    AnnounceHeart();
    Close();
}

void HeartRestorePopup::OnClose() {
    SetButtonsInteractable(false);
    Close();
}

// Adds to the current count and closes without BUY_HEART, so listeners waiting for a bought heart
// do not react to it.
void HeartRestorePopup::OnCheat() {
    SetButtonsInteractable(false);
    CommonData::SetHeart(CommonData::Heart() + CHEAT_HEARTS);
    Close();
}

// Through the popup manager, so the screen below hears HIDE_POPUP. A heart bought over the lose
// popup has already closed this one through the replay: the lose popup under it goes too.
void HeartRestorePopup::Close() {
    // Without a UIManager there is no popup stack to go through, so the popup hides itself
    // directly.
    if (UIManager* ui = UIManager::Instance())
        ui->HidePopup();
    else
        Hide();
}

// Called with false as soon as an outcome is settled, so a second tap during closing cannot buy or
// add another heart.
void HeartRestorePopup::SetButtonsInteractable(bool interactable) {
    for (const Ref<GameButton>& button : {_addHeartAdsBtn, _addHeartGoldBtn, _closeBtn, _cheatBtn})
        if (button) button->SetInteractable(interactable);
}

void HeartRestorePopup::AnnounceHeart() {
    EventManager::EmitEvent(EventManager::EVENT_TYPE::BUY_HEART);
}

void HeartRestorePopup::Redraw() {
    if (_currentHeartTxt) _currentHeartTxt->SetText(std::to_string(CommonData::Heart()));
    if (_heartTimeTxt) _heartTimeTxt->SetText(HeartManager::HeartTimeText());
}

Routine HeartRestorePopup::RedrawLoop() {
    while (true) {
        Redraw();
        // Waiting in real time keeps the countdown text moving even if game time is stopped.
        co_await Wait::RealSeconds(REFRESH_INTERVAL);
    }
}

Template HeartRestorePopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome =
            BuildPopupChrome(parent, "HeartRestore", "More hearts", {{900, 1000}, {}, true});
        GameObject* body = chrome.body;
        build::AddImage("Heart", body, "icons/heart", build::CENTER, {0, 200}, {300, 280});
        // "0" here and "Max" below are only starting texts; Redraw replaces both from the heart
        // data.
        Text* count = build::Outlined(build::AddText("HeartCount", body, "0", 110, build::CREAM,
                                                     build::CENTER, {0, 200}, {300, 160}));
        build::AddText("NextLabel", body, "Next heart in", 48, build::BROWN, build::CENTER, {0, 10},
                       {700, 70});
        Text* time = build::AddText("HeartTime", body, "Max", 64, build::BROWN, build::CENTER,
                                    {0, -60}, {700, 90});
        GameButton* ads = build::AddButton("AddHeartAds", body, "ui/button_green", "Watch ad",
                                           build::CENTER, {-200, -250});
        build::AdvertMark(ads);
        // The label is built from the same constant that OnAddHeartGold charges, so the price
        // shown and the price paid cannot drift apart.
        GameButton* gold =
            build::AddButton("AddHeartGold", body, "ui/button_yellow",
                             std::to_string(Configs::Gameplay::ADD_HEART_PRICE) + " coins",
                             build::CENTER, {200, -250});
        // This label is fixed text, while OnCheat adds CHEAT_HEARTS; a change to that constant has
        // to be repeated here.
        GameButton* cheat = build::AddButton("Cheat", body, "ui/button_blue", "+5 hearts",
                                             build::CENTER, {0, -410}, {300, 110});
        auto* popup = chrome.root->AddComponent<HeartRestorePopup>();
        popup->SetMainUI(chrome.panel);
        popup->SetTexts(count, time);
        popup->SetButtons(ads, gold, chrome.closeButton, cheat);
        return chrome.root;
    };
}
