/*
 * Drives the popup shown after a lost level, from the moment it opens until the level is replayed
 * or the home scene loads. Opening it settles the loss and starts listening for a bought heart.
 * Restart and a heart purchase both end in Replay, while Home takes its own path; either way an
 * interstitial may come first. The _settled flag is shared by these paths, so the first choice in
 * an opening wins and later ones are ignored.
 */
#include "game/stage/LosePopup.h"

#include "core/EventManager.h"
#include "game/board/StageManager.h"
#include "game/progression/CommonData.h"
#include "game/progression/Wealth.h"
#include "game/shell/SFXManager.h"
#include "game/shell/SceneFlow.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/HV_Data.h"
#include "services/MediationManager.h"

using namespace engine;

void LosePopup::SetParts(GameButton* restartButton, GameButton* homeBtn) {
    _restartButton = Ref<GameButton>(restartButton);
    _homeBtn = Ref<GameButton>(homeBtn);
}

void LosePopup::Awake() {
    // Restart keeps its listener for further presses, because a press without hearts only opens
    // the heart shop and leaves the choice open.
    if (_restartButton) _restartButton->AddListener([this] { OnClickRestart(); });
    if (_homeBtn) _homeBtn->AddListenerOnceTime([this] { OnClickHome(); });
}

void LosePopup::OnEnable() {
    PopEffect();
    // Reset on each enable, or a popup shown a second time would ignore both buttons.
    _settled = false;
    Wealth::SettleUnwonLevel();
    if (auto* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::LOSE);
    // Buying a heart replays the level directly, without another press on Restart. OnDisable
    // removes this again, so a purchase made while the popup is closed does not respawn the level.
    EventManager::OnBuyHeart.Add({this, &LosePopup::Replay});
}

void LosePopup::OnDisable() {
    EventManager::OnBuyHeart.Remove({this, &LosePopup::Replay});
}

void LosePopup::OnClickRestart() {
    if (_settled) return;
    const StageManager* stage = StageManager::Instance();
    const bool edit = stage && stage->SceneMode() == Configs::SceneMode::EDIT;
    // In edit mode the level can be replayed with no hearts left.
    if (edit || CommonData::Heart() > 0) {
        Replay();
        return;
    }
    if (auto* ui = UIManager::Instance()) ui->ShowHeartRestore();
}

// Once per opening: a second press while the popup leaves, or a heart bought after the replay
// began, must not spawn the level again.
void LosePopup::Replay() {
    if (_settled) return;
    _settled = true;
    SetButtonsInteractable(false);
    auto* ads = HalvaneSDK::MediationManager::Instance();
    if (ads && HalvaneSDK::HV_Data::GetBoolData(INTER_ON_RETRY)) {
        // The advert can outlast the popup, so the callback holds a Ref and skips the replay if
        // the popup is gone by then.
        ads->ShowInterstitials(
            false,
            [self = Ref<LosePopup>(this)](bool) {
                if (self) self->ReplaySteps();
            },
            false);
        return;
    }
    ReplaySteps();
}

// The stage is spawned before RESET goes out, so listeners to that event run after the SpawnStage
// call.
void LosePopup::ReplaySteps() {
    if (auto* ui = UIManager::Instance()) ui->HidePopup();
    if (auto* stage = StageManager::Instance()) stage->SpawnStage();
    EventManager::EmitEvent(EventManager::EVENT_TYPE::RESET);
}

void LosePopup::OnClickHome() {
    if (_settled) return;
    _settled = true;
    const bool interOnHome = HalvaneSDK::HV_Data::GetBoolData(INTER_ON_HOME);
    SetButtonsInteractable(false);
    if (auto* ui = UIManager::Instance()) ui->HidePopup();
    const StageManager* stage = StageManager::Instance();
    auto* ads = HalvaneSDK::MediationManager::Instance();
    // Home loads directly if the flag is off, the stage rules out an advert on quitting, or there
    // is no advert manager. Otherwise the scene loads from the advert's callback, whatever result
    // it reports. That callback captures nothing, so it does not depend on the popup, which has
    // already been told to hide.
    if (!interOnHome || (stage && stage->NonInterOnQuit()) || !ads) {
        LoadGameScene(Configs::SCENE_INDEX::HOME);
        return;
    }
    ads->ShowInterstitials(
        false, [](bool) { LoadGameScene(Configs::SCENE_INDEX::HOME); }, false);
}

auto LosePopup::PartList() {
    return std::tuple{MemberPart("_restartButton", &LosePopup::_restartButton),
                      MemberPart("_homeBtn", &LosePopup::_homeBtn)};
}

std::vector<std::string> LosePopup::MissingParts() const {
    // Starts from the base popup's list, so parts missing there are reported too.
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

Template LosePopupTemplate() {
    return [](Transform* parent) {
        // There is no close button, so the layout offers just Restart and Home as ways out.
        PopupChrome chrome = BuildPopupChrome(parent, "Lose", "Out of Luck",
                                              {.panelSize = {900, 900}, .closeButton = false});
        GameObject* body = chrome.body;
        build::AddImage("BrokenHeart", body, "icons/heart", build::CENTER, {0, 170}, {230, 210});
        build::Outlined(build::AddText("HeartLoss", body, "-1", 64, engine::Color::White(),
                                       build::CENTER, {0, 165}, {200, 100}),
                        5);
        build::AddText("Message", body, "You lost a heart.", 52, build::BROWN, build::CENTER,
                       {0, -10}, {760, 80});
        auto* popup = chrome.root->AddComponent<LosePopup>();
        popup->SetParts(build::AddButton("Restart", body, "ui/button_green", "Restart",
                                         build::CENTER, {0, -170}, {480, 140}),
                        build::AddButton("Home", body, "ui/button_blue", "Home", build::CENTER,
                                         {0, -320}, {480, 130}));
        popup->SetMainUI(chrome.panel);
        return chrome.root;
    };
}
