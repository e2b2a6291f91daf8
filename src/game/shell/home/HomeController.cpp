#include "game/shell/home/HomeController.h"

#include <fmt/format.h>

#include "core/EventManager.h"
#include "game/progression/CommonData.h"
#include "game/progression/UserData.h"
#include "game/shell/SFXManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/time/Random.h"
#include "platform/ui/Text.h"
#include "services/HV_Data.h"
#include "services/MediationManager.h"

using namespace engine;

void HomeController::SetParts(const Parts& parts) {
    _galleryBtn = parts.galleryBtn;
    _dailyTaskBtn = parts.dailyTaskBtn;
    _dailyRewardBtn = parts.dailyRewardBtn;
    _coinBtn = parts.coinBtn;
    _playBtn = parts.playBtn;
    _outfitBtn = parts.outfitBtn;
    _profileBtn = parts.profileBtn;
    _dailyBtn = parts.dailyBtn;
    _settingBtn = parts.settingBtn;
    _levelText = parts.levelText;
}

std::vector<std::string> HomeController::MissingParts() const {
    std::vector<std::string> missing;
    RequirePart(missing, _galleryBtn, "_galleryBtn");
    RequirePart(missing, _dailyTaskBtn, "_dailyTaskBtn");
    RequirePart(missing, _dailyRewardBtn, "_dailyRewardBtn");
    RequirePart(missing, _coinBtn, "_coinBtn");
    RequirePart(missing, _playBtn, "_playBtn");
    RequirePart(missing, _outfitBtn, "_outfitBtn");
    RequirePart(missing, _profileBtn, "_profileBtn");
    RequirePart(missing, _dailyBtn, "_dailyBtn");
    RequirePart(missing, _levelText, "_levelText");
    return missing;
}

void HomeController::Start() {
    WireButtons();
    if (_levelText) _levelText->SetText(fmt::format(LEVEL_FORMAT, UserData::CurrentLevel() + 1));
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlayMusic(Rng().Value() < 0.5f ? Configs::MUSIC_INDEX::HOME_1
                                              : Configs::MUSIC_INDEX::HOME_2);
    GameManager::SetCurrentScene(Configs::SCENE_INDEX::HOME);
    ShowBanner();
    EventManager::OnHidePopup.Add({this, &HomeController::CheckAndShowBanner});
}

void HomeController::OnDestroy() {
    EventManager::OnHidePopup.Remove({this, &HomeController::CheckAndShowBanner});
}

void HomeController::WireButtons() {
    auto wire = [](const Ref<GameButton>& button, void (UIManager::*show)()) {
        if (!button) return;
        button->AddListener([show] {
            if (UIManager* ui = UIManager::Instance()) (ui->*show)();
        });
    };
    wire(_galleryBtn, &UIManager::ShowGallery);
    wire(_dailyTaskBtn, &UIManager::ShowDailyTask);
    wire(_dailyRewardBtn, &UIManager::ShowDailyReward);
    wire(_outfitBtn, &UIManager::ShowOutfit);
    wire(_profileBtn, &UIManager::ShowProfilePopup);
    wire(_dailyBtn, &UIManager::ShowDailyPopup);
    if (_playBtn) _playBtn->AddListener([this] { OnClickPlayBtn(); });
    if (_settingBtn) _settingBtn->AddListener([this] { OnClickSettingBtn(); });
}

void HomeController::OnClickPlayBtn() {
    Play();
    if (auto* ads = HalvaneSDK::MediationManager::Instance()) ads->ShowBanner(false);
}

void HomeController::OnClickSettingBtn() {
    if (UIManager* ui = UIManager::Instance()) ui->ShowSetting();
}

void HomeController::Play() {
    if (CommonData::Heart() <= 0) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowHeartRestore();
        return;
    }
    GameManager::StartLevel();
}

void HomeController::ShowBanner() {
    if (!HalvaneSDK::HV_Data::GetBoolData(SHOW_BANNER) ||
        !HalvaneSDK::HV_Data::GetBoolData(SHOW_BANNER_HOME))
        return;
    if (auto* ads = HalvaneSDK::MediationManager::Instance()) ads->ShowBanner(true);
}

void HomeController::CheckAndShowBanner() {
    UIManager* ui = UIManager::Instance();
    if ((ui && ui->IsShowingPopup()) || !HalvaneSDK::HV_Data::GetBoolData(SHOW_BANNER_HOME)) return;
    if (auto* ads = HalvaneSDK::MediationManager::Instance()) ads->ShowBanner(true);
}
