/*
 * Runs the settings dialog and, inside a level, the ways out of it. A switch handler only flips
 * the stored setting and logs it; the off marks are drawn by UpdateSetting, which listens to
 * `EventManager::OnSetting`. Home and Replay both settle the unwon level through SpendHeart, then
 * load the home scene or spawn the stage again, in some cases after an interstitial. Home settles
 * before its advert, Replay after it.
 */
#include "game/shell/popup/SettingPopup.h"

#include <algorithm>
#include <string>

#include "core/AppMainThread.h"
#include "core/EventManager.h"
#include "game/board/StageManager.h"
#include "game/progression/CommonData.h"
#include "game/progression/HeartCoinUI.h"
#include "game/progression/SettingData.h"
#include "game/progression/Wealth.h"
#include "game/shell/SFXManager.h"
#include "game/shell/SceneFlow.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/HV_Data.h"
#include "services/MediationManager.h"

using namespace engine;

// Each row ties a field of Parts to the member that receives it, and both SetParts and
// MissingParts walk this table. A new part needs a field in Parts, a member and a row here;
// without the row it is neither copied nor checked.
auto SettingPopup::PartList() {
    return std::tuple{
        WirePart("_musicsBtn", &Parts::musicsBtn, &SettingPopup::_musicsBtn),
        WirePart("_vibrateBtn", &Parts::vibrateBtn, &SettingPopup::_vibrateBtn),
        WirePart("_soundBtn", &Parts::soundBtn, &SettingPopup::_soundBtn),
        WirePart("_homeBtn", &Parts::homeBtn, &SettingPopup::_homeBtn),
        WirePart("_replayBtn", &Parts::replayBtn, &SettingPopup::_replayBtn),
        WirePart("_closeBtn", &Parts::closeBtn, &SettingPopup::_closeBtn),
        WirePart("_musicsOff", &Parts::musicsOff, &SettingPopup::_musicsOff),
        WirePart("_vibrateOff", &Parts::vibrateOff, &SettingPopup::_vibrateOff),
        WirePart("_soundOff", &Parts::soundOff, &SettingPopup::_soundOff),
        WirePart("_optionGameplay", &Parts::optionGameplay, &SettingPopup::_optionGameplay),
        WirePart("_heartCoinUI", &Parts::heartCoinUI, &SettingPopup::_heartCoinUI)};
}

void SettingPopup::SetParts(const Parts& parts) {
    CopyParts(*this, parts, PartList());
}

std::vector<std::string> SettingPopup::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

void SettingPopup::Start() {
    // Draws the marks from the stored settings right away, since no setting event need have come
    // before the first showing.
    UpdateSetting();
    // The three switches take an ordinary listener because they are pressed again and again while
    // the popup is open. The buttons that leave the popup use the once variant.
    if (_musicsBtn) _musicsBtn->AddListener([this] { OnClickMusicBtn(); });
    if (_vibrateBtn) _vibrateBtn->AddListener([this] { OnClickVibrateBtn(); });
    if (_soundBtn) _soundBtn->AddListener([this] { OnClickSoundBtn(); });
    if (_homeBtn) _homeBtn->AddListenerOnceTime([this] { OnClickHomeBtn(); });
    if (_replayBtn) _replayBtn->AddListenerOnceTime([this] { OnClickReplayBtn(); });
    if (_closeBtn) _closeBtn->AddListenerOnceTime([this] { OnClickClose(); });
    EventManager::OnSetting.Add({this, &SettingPopup::UpdateSetting});
}

// Replaces the base's enable step, so it has to start the entrance itself. The level-only parts
// are refreshed at each showing because the current scene may have changed since the last one.
void SettingPopup::OnEnable() {
    PopEffect();
    UpdateUI();
}

void SettingPopup::OnDestroy() {
    // Must name the same object and method as the Add in Start. Without the removal the event
    // would still refer to this popup after its destruction.
    EventManager::OnSetting.Remove({this, &SettingPopup::UpdateSetting});
    Popup::OnDestroy();
}

// The marks mean "off", so each one is active exactly when its setting is not.
void SettingPopup::UpdateSetting() {
    if (_musicsOff) _musicsOff->SetActive(!SettingData::ActiveMusic());
    if (_soundOff) _soundOff->SetActive(!SettingData::ActiveSound());
    if (_vibrateOff) _vibrateOff->SetActive(!SettingData::ActiveVibrate());
}

void SettingPopup::UpdateUI() {
    const bool inLevel = GameManager::CurrentScene() == Configs::SCENE_INDEX::GAMEPLAY;
    if (_optionGameplay) _optionGameplay->SetActive(inLevel);
    // The bar hangs beside the option group under the body, not inside it, so it needs a switch of
    // its own.
    if (_heartCoinUI) _heartCoinUI->SetActive(inLevel);
}

namespace {

// A headless run has nothing to hear: the log says what changed.
void Say(const char* setting, bool on) {
    const SFXManager* sound = SFXManager::Instance();
    // A missing manager or audio source is logged as volume 0, so a 0 in the log does not by
    // itself prove that the setting muted anything.
    const float music = sound && sound->MusicAudio() ? sound->MusicAudio()->Volume() : 0;
    const float effects = sound && sound->SoundAudio() ? sound->SoundAudio()->Volume() : 0;
    Log("settings: {} {} (music volume {}, sound volume {})", setting, on ? "on" : "off", music,
        effects);
}

}  // namespace

void SettingPopup::OnClickMusicBtn() {
    SettingData::SetActiveMusic(!SettingData::ActiveMusic());
    // Reads the setting back after the change, so the log tells what is stored and not what was
    // asked for.
    Say("music", SettingData::ActiveMusic());
}

void SettingPopup::OnClickVibrateBtn() {
    SettingData::SetActiveVibrate(!SettingData::ActiveVibrate());
    Say("vibration", SettingData::ActiveVibrate());
}

void SettingPopup::OnClickSoundBtn() {
    SettingData::SetActiveSound(!SettingData::ActiveSound());
    Say("sound", SettingData::ActiveSound());
}

// Home and Replay both come through here, which keeps the cost of leaving a level in one place.
// Closing the popup does not call it.
void SettingPopup::SpendHeart() {
    Wealth::SettleUnwonLevel();
}

void SettingPopup::OnClickHomeBtn() {
    // Disables the other two exits, so neither a replay nor a close can follow while the popup
    // sinks or an advert runs.
    for (const Ref<GameButton>& button : {_replayBtn, _closeBtn})
        if (button) button->SetInteractable(false);
    // Settled before the advert, so the cost stands even if the advert's callback never arrives.
    SpendHeart();
    if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
    const StageManager* stage = StageManager::Instance();
    auto* ads = HalvaneSDK::MediationManager::Instance();
    // Goes home without an advert when the stage asks for that or there is no ad manager. A
    // missing stage alone does not skip the advert.
    if ((stage && stage->NonInterOnQuit()) || !ads) {
        LoadGameScene(Configs::SCENE_INDEX::HOME);
        return;
    }
    // The callback loads home whatever value it receives, and it captures nothing, so it does not
    // depend on this popup still existing.
    ads->ShowInterstitials(
        false, [](bool) { LoadGameScene(Configs::SCENE_INDEX::HOME); }, false);
}

void SettingPopup::OnClickReplayBtn() {
    auto* ads = HalvaneSDK::MediationManager::Instance();
    // An advert comes first only if there is an ad manager and the INTER_ON_REPLAY setting is
    // true; otherwise the replay starts at once.
    if (!ads || !HalvaneSDK::HV_Data::GetBoolData(INTER_ON_REPLAY)) {
        ReplaySteps();
        return;
    }
    // The popup stays up until the callback runs ReplaySteps. The Ref guards against the popup
    // being destroyed in the meantime, in which case nothing is replayed.
    ads->ShowInterstitials(
        false,
        [self = Ref<SettingPopup>(this)](bool) {
            if (self) self->ReplaySteps();
        },
        false);
}

void SettingPopup::ReplaySteps() {
    for (const Ref<GameButton>& button : {_homeBtn, _closeBtn})
        if (button) button->SetInteractable(false);
    if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
    SpendHeart();
    // The balance is read after the level is settled. A player who had 1 heart and loses it here
    // has 0, so the stage is not spawned and the game goes home.
    if (CommonData::Heart() > 0) {
        if (StageManager* stage = StageManager::Instance()) stage->SpawnStage();
        return;
    }
    // Out of hearts: home, where the heart shop opens a frame after the scene is up.
    LoadGameScene(Configs::SCENE_INDEX::HOME, [] {
        AppMainThread::Instance()->AddDelayFrameAction(1, [] {
            if (UIManager* ui = UIManager::Instance()) ui->ShowHeartRestore();
        });
    });
}

void SettingPopup::OnClickClose() {
    // Keeps Home and Replay from being pressed during the exit, when the player has already chosen
    // to go on with the level.
    for (const Ref<GameButton>& button : {_homeBtn, _replayBtn})
        if (button) button->SetInteractable(false);
    if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
}

// ---- Template

namespace {

constexpr float TOGGLE_SIZE = 190;

// A switch's button together with the mark that UpdateSetting shows and hides over it.
struct Toggle {
    GameButton* button;
    GameObject* off;
};

Toggle AddToggle(GameObject* body, const std::string& name, const std::string& icon,
                 const std::string& caption, float x) {
    GameButton* button = build::AddIconButton(name, body, "ui/button_round", icon, build::CENTER,
                                              {x, 120}, {TOGGLE_SIZE, TOGGLE_SIZE + 10});
    // The mark is a child of the button and so stays centred on it, while the caption is a sibling
    // under the body. Both take the same `x`: at -260, 0 and 260 the 190-wide buttons stand 70
    // apart and the 260-wide captions just touch.
    GameObject* off = &build::AddImage(name + "Off", &button->GetGameObject(), "icons/off",
                                       build::CENTER, {0, 0}, {TOGGLE_SIZE, TOGGLE_SIZE})
                           ->GetGameObject();
    build::AddText(name + "Label", body, caption, 44, build::BROWN, build::CENTER, {x, -10},
                   {260, 60});
    return {button, off};
}

// What the player holds, so the cost of leaving is in sight; the bar's pills sit at its ends.
constexpr Vec2 HEART_COIN_SIZE{780, 110};

GameObject* AddHeartCoinBar(GameObject* body) {
    GameObject* bar =
        Engine::Current().Instantiate(HeartCoinUITemplate(110), &body->GetTransform());
    // Placed and sized after the instance exists, to suit this panel: the 900-wide panel less 40
    // on each side gives a body of 820, and the bar takes 780 of it.
    bar->GetComponent<RectTransform>()->SetAnchoredPosition({0, -20});
    bar->GetComponent<RectTransform>()->SetSizeDelta(HEART_COIN_SIZE);
    return bar;
}

}  // namespace

Template SettingPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome =
            BuildPopupChrome(parent, "Setting", "Settings", {{900, 1080}, {0, 0}, true});
        GameObject* body = chrome.body;
        // Gathers the pieces as they are built. It is a local, so SetParts has to copy the
        // pointers out before the template returns.
        SettingPopup::Parts parts;
        parts.heartCoinUI = AddHeartCoinBar(body);
        const Toggle music = AddToggle(body, "Music", "icons/music", "Music", -260);
        const Toggle sound = AddToggle(body, "Sound", "icons/sound", "Sound", 0);
        const Toggle vibrate = AddToggle(body, "Vibrate", "icons/vibrate", "Vibration", 260);
        parts.musicsBtn = music.button;
        parts.musicsOff = music.off;
        parts.soundBtn = sound.button;
        parts.soundOff = sound.off;
        parts.vibrateBtn = vibrate.button;
        parts.vibrateOff = vibrate.off;
        // Home, Replay and the cost line share this parent, so UpdateUI can show or hide all three
        // with one call.
        GameObject* options =
            &build::Node("OptionGameplay", body, build::CENTER, {0, -250}, {820, 300})
                 ->GetGameObject();
        parts.homeBtn = build::AddButton("Home", options, "ui/button_blue", "Home", build::CENTER,
                                         {-200, 20}, {340, 140});
        parts.replayBtn = build::AddButton("Replay", options, "ui/button_green", "Replay",
                                           build::CENTER, {200, 20}, {340, 140});
        build::AddText("HeartCost", options, "Leaving the level costs a heart", 38,
                       build::WOOD_SHADOW, build::CENTER, {0, -105}, {800, 60});
        parts.optionGameplay = options;
        // Set because the style above asks for a close button; with that flag off, MissingParts
        // would have a null part to report.
        parts.closeBtn = chrome.closeButton;
        auto* popup = chrome.root->AddComponent<SettingPopup>();
        popup->SetMainUI(chrome.panel);
        popup->SetParts(parts);
        return chrome.root;
    };
}
