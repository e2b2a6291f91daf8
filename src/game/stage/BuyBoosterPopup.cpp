/*
 * Runs the purchase dialog for one booster, from opening to payout. OpenBoosterPurchase has the UI
 * manager show the popup and passes a record to Init, which copies it and fills the texts and
 * icon. The purchase handlers work from that copy: its type decides what is granted and its price
 * what the coin button charges. Each path that succeeds switches the buttons off and hides the
 * popup. The template at the end builds the objects and wires them in.
 */
#include "game/stage/BuyBoosterPopup.h"

#include <string>

#include "core/Configs.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/Wealth.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/MediationManager.h"

using namespace engine;

void BuyBoosterPopup::SetTexts(Text* name, Text* description, Text* price, Image* icon) {
    _boosterNameTxt = name;
    _boosterDescriptionTxt = description;
    _boosterPriceTxt = price;
    _boosterIcon = icon;
}

void BuyBoosterPopup::SetButtons(GameButton* gold, GameButton* ads, GameButton* close,
                                 GameButton* cheat) {
    _buyByGoldBtn = gold;
    _buyByAdsBtn = ads;
    _closeBtn = close;
    _cheatBtn = cheat;
}

// The return type is deduced, so this body has to stand above MissingParts, which uses it. The
// strings are the names given to the parts in the check.
auto BuyBoosterPopup::PartList() {
    return std::tuple{
        MemberPart("_boosterNameTxt", &BuyBoosterPopup::_boosterNameTxt),
        MemberPart("_boosterDescriptionTxt", &BuyBoosterPopup::_boosterDescriptionTxt),
        MemberPart("_boosterPriceTxt", &BuyBoosterPopup::_boosterPriceTxt),
        MemberPart("_boosterIcon", &BuyBoosterPopup::_boosterIcon),
        MemberPart("_buyByGoldBtn", &BuyBoosterPopup::_buyByGoldBtn),
        MemberPart("_buyByAdsBtn", &BuyBoosterPopup::_buyByAdsBtn),
        MemberPart("_closeBtn", &BuyBoosterPopup::_closeBtn),
        MemberPart("_cheatBtn", &BuyBoosterPopup::_cheatBtn)};
}

std::vector<std::string> BuyBoosterPopup::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

// Works before or after Start. Run first, it sets _hasRecord and Start leaves the record alone;
// run later, it replaces the first booster that Start may have put in. The record is copied, so
// the caller's need not outlive the call.
void BuyBoosterPopup::Init(const BoosterDataConfig& record) {
    _boosterDataConfig = record;
    _hasRecord = true;
    UpdateUI();
    if (_closeBtn) _closeBtn->SetInteractable(true);
}

void BuyBoosterPopup::Start() {
    if (_buyByGoldBtn) _buyByGoldBtn->AddListener([this] { OnClickBuyByGold(); });
    if (_buyByAdsBtn) _buyByAdsBtn->AddListener([this] { OnClickBuyByAds(); });
    if (_closeBtn) _closeBtn->AddListenerOnceTime([this] { OnClickClose(); });
    if (_cheatBtn) {
        _cheatBtn->AddListener([this] { OnClickCheat(); });
        _cheatBtn->GetGameObject().SetActive(Configs::IsDebugRun());
    }
    // Opened by its path alone, it shows the first booster.
    if (!_hasRecord)
        if (const BoosterDataSO* table = BoosterDataSO::Game()) Init(table->Booster1Data);
}

void BuyBoosterPopup::OnEnable() {
    PopEffect();
}

void BuyBoosterPopup::UpdateUI() {
    if (_boosterNameTxt) _boosterNameTxt->SetText(_boosterDataConfig.name);
    if (_boosterDescriptionTxt) _boosterDescriptionTxt->SetText(_boosterDataConfig.description);
    if (_boosterPriceTxt) _boosterPriceTxt->SetText(std::to_string(_boosterDataConfig.price));
    if (Image* icon = _boosterIcon.Get()) {
        // The sprite has to be set before the native size is taken from it. The template's 220 by
        // 220 is only a starting size.
        icon->SetSprite(_boosterDataConfig.icon);
        icon->SetNativeSize();
    }
}

// Price and count go to Wealth in one call, so AddBooster is not used here. A refusal leaves the
// popup open with its buttons as they were, and the player can still choose the advert.
void BuyBoosterPopup::OnClickBuyByGold() {
    if (!Wealth::BuyBoosterWithCoins(BoosterOfReward(_boosterDataConfig.boosterType),
                                     _boosterDataConfig.price, 1)) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowToast("Not enough coins");
        return;
    }
    // Off before hiding, so a second tap while the popup leaves does not buy again.
    SetButtonsInteractable(false);
    HideSelf();
}

void BuyBoosterPopup::OnClickBuyByAds() {
    HalvaneSDK::MediationManager* ads = HalvaneSDK::MediationManager::Instance();
    if (!ads) return;
    // The answer comes through a callback, when the popup may be gone, so it holds a Ref and tests
    // it instead of using a bare this. If watched is false, nothing is granted and the popup stays
    // open.
    ads->ShowRewarded([self = Ref<BuyBoosterPopup>(this)](bool watched) {
        if (!watched || !self) return;
        self->SetButtonsInteractable(false);
        self->AddBooster(1);
        HideSelf();
    });
}

void BuyBoosterPopup::OnClickClose() {
    SetButtonsInteractable(false);
    HideSelf();
}

void BuyBoosterPopup::OnClickCheat() {
    SetButtonsInteractable(false);
    AddBooster(CHEAT_AMOUNT);
    HideSelf();
}

void BuyBoosterPopup::AddBooster(int value) {
    Wealth::GrantBooster(BoosterOfReward(_boosterDataConfig.boosterType), value);
}

void BuyBoosterPopup::SetButtonsInteractable(bool interactable) {
    for (const Ref<GameButton>& button : {_buyByGoldBtn, _buyByAdsBtn, _closeBtn, _cheatBtn})
        if (button) button->SetInteractable(interactable);
}

void BuyBoosterPopup::HideSelf() {
    if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
}

// With no UI manager, or no popup from it, the call does nothing. The component is looked for on
// the popup object itself, which is why the template adds it to the root.
void OpenBoosterPurchase(const BoosterDataConfig& record) {
    UIManager* ui = UIManager::Instance();
    GameObject* popup = ui ? ui->ShowBuyBoosterPopup() : nullptr;
    if (auto* buy = popup ? popup->GetComponent<BuyBoosterPopup>() : nullptr) buy->Init(record);
}

Template BuyBoosterPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome =
            BuildPopupChrome(parent, "BoosterPurchase", "Booster", {{900, 1100}, {}, true});
        GameObject* body = chrome.body;
        build::AddImage("IconBack", body, "ui/button_round_yellow", build::CENTER, {0, 200},
                        {300, 315})
            ->SetRaycastTarget(false);
        Image* icon = build::AddImage("BoosterIcon", body, "", build::CENTER, {0, 210}, {220, 220});
        icon->SetRaycastTarget(false);
        Text* description = build::AddText("BoosterDescription", body, "", 44, build::BROWN,
                                           build::CENTER, {0, -60}, {760, 180});
        GameButton* gold = build::AddButton("BuyByGold", body, "ui/button_yellow", "",
                                            build::CENTER, {-200, -300});
        // The coin and the price are children of the button, so they move with it. The coin takes
        // no raycasts, which lets a tap on it reach the button underneath.
        build::AddImage("Coin", &gold->GetGameObject(), "icons/coin", build::CENTER, {-90, 6},
                        {72, 72})
            ->SetRaycastTarget(false);
        Text* price =
            build::Outlined(build::AddText("BoosterPrice", &gold->GetGameObject(), "0", 56,
                                           Color::White(), build::CENTER, {40, 6}, {180, 90}));
        GameButton* ads = build::AddButton("BuyByAds", body, "ui/button_green", "Watch ad",
                                           build::CENTER, {200, -300});
        build::AdvertMark(ads);
        GameButton* cheat = build::AddButton("Cheat", body, "ui/button_blue", "+99 (dev)",
                                             build::CENTER, {0, -460}, {300, 110});
        auto* popup = chrome.root->AddComponent<BuyBoosterPopup>();
        popup->SetMainUI(chrome.panel);
        // The chrome's title serves as the booster's name, so UpdateUI replaces the heading
        // "Booster" with the record's name.
        popup->SetTexts(chrome.title, description, price, icon);
        popup->SetButtons(gold, ads, chrome.closeButton, cheat);
        return chrome.root;
    };
}
