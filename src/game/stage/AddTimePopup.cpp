/*
 * Offers more time when the stage clock has run out, and builds the popup that does so. The advert
 * and coin routes both lock the buttons, call AddTime to extend the timer and resume play, then
 * hide the popup through the manager. Closing grants nothing and leads to the lose popup instead.
 */
#include "game/stage/AddTimePopup.h"

#include <fmt/format.h>

#include "core/Configs.h"
#include "core/EventManager.h"
#include "game/board/StageManager.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/Wealth.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/MediationManager.h"

using namespace engine;

void AddTimePopup::SetParts(GameButton* addTimeBtn, GameButton* addTimeGoldBtn,
                            GameButton* closeBtn) {
    _addTimeBtn = Ref<GameButton>(addTimeBtn);
    _addTimeGoldBtn = Ref<GameButton>(addTimeGoldBtn);
    _closeBtn = Ref<GameButton>(closeBtn);
}

void AddTimePopup::Awake() {
    // The two offers use plain listeners, because an advert not earned or a purchase refused must
    // leave the button usable for another try. Closing always goes through, so it is once-only.
    if (_addTimeBtn) _addTimeBtn->AddListener([this] { OnClickAddTimeAds(); });
    if (_addTimeGoldBtn) _addTimeGoldBtn->AddListener([this] { OnClickAddTimeByGold(); });
    if (_closeBtn) _closeBtn->AddListenerOnceTime([this] { OnClickClose(); });
}

void AddTimePopup::OnClickAddTimeAds() {
    auto* ads = HalvaneSDK::MediationManager::Instance();
    if (!ads) return;
    // The result arrives through a callback, by which time the popup may be gone; the reference
    // then tests false and nothing is granted.
    ads->ShowRewarded([self = Ref<AddTimePopup>(this)](bool earned) {
        if (!earned || !self) return;
        self->SetButtonsInteractable(false);
        self->AddTime(true);
        if (auto* stage = StageManager::Instance()) stage->SetNonInterOnQuit(true);
        if (auto* ui = UIManager::Instance()) ui->HidePopup();
    });
}

void AddTimePopup::OnClickAddTimeByGold() {
    // Payment comes first: if it is refused, no time is added and the popup stays open with its
    // buttons live.
    if (!Wealth::BuyTimeWithCoins(Configs::Gameplay::ADD_TIME_PRICE)) return;
    SetButtonsInteractable(false);
    AddTime(false);
    if (auto* ui = UIManager::Instance()) ui->HidePopup();
}

void AddTimePopup::AddTime(bool activeEvent) {
    if (auto* stage = StageManager::Instance()) {
        stage->AddTimer(Configs::Gameplay::TIME_BONUS);
        // The added time is of use only if the stage goes back to playing.
        stage->SetState(Configs::GameState::PLAYING);
    }
    CommonData::SetIsLoseLastTime(false);
    // Only the advert route announces a revive; time bought with coins does not.
    if (activeEvent) EventManager::EmitEvent(EventManager::EVENT_TYPE::REVIVE);
}

void AddTimePopup::OnClickClose() {
    SetButtonsInteractable(false);
    auto* ui = UIManager::Instance();
    if (!ui) return;
    // Hide before show: HidePopup takes the top of the stack, so in the other order it would close
    // the lose popup.
    ui->HidePopup();
    ui->ShowLosePopup();
}

auto AddTimePopup::PartList() {
    return std::tuple{MemberPart("_addTimeBtn", &AddTimePopup::_addTimeBtn),
                      MemberPart("_addTimeGoldBtn", &AddTimePopup::_addTimeGoldBtn),
                      MemberPart("_closeBtn", &AddTimePopup::_closeBtn)};
}

std::vector<std::string> AddTimePopup::MissingParts() const {
    // The base popup's missing parts are listed first, then the three buttons.
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

Template AddTimePopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome =
            BuildPopupChrome(parent, "AddTime", "Time's Up!", {.panelSize = {900, 960}});
        GameObject* body = chrome.body;
        build::AddImage("Clock", body, "icons/clock", build::CENTER, {0, 200}, {220, 220});
        build::AddText(
            "Offer", body,
            fmt::format("+{0} seconds to finish the level?", Configs::Gameplay::TIME_BONUS), 48,
            build::BROWN, build::CENTER, {0, 30}, {760, 80});
        GameButton* ads = build::AddButton("AddTimeAds", body, "ui/button_green", "Watch Ad",
                                           build::CENTER, {0, -120}, {520, 140});
        build::AdvertMark(ads);
        GameButton* gold = build::AddButton("AddTimeGold", body, "ui/button_yellow",
                                            fmt::format("{0}", Configs::Gameplay::ADD_TIME_PRICE),
                                            build::CENTER, {0, -290}, {520, 140});
        // The coin lies on top of the gold button and must not catch the touches meant for it.
        build::AddImage("Coin", &gold->GetGameObject(), "icons/coin", {0, 0.5f}, {90, 4}, {96, 96})
            ->SetRaycastTarget(false);
        auto* popup = chrome.root->AddComponent<AddTimePopup>();
        // Awake adds listeners only to buttons already set, so the parts have to be in place
        // before it runs.
        popup->SetParts(ads, gold, chrome.closeButton);
        popup->SetMainUI(chrome.panel);
        return chrome.root;
    };
}
