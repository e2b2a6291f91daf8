/*
 * Sets up the home screen once in Start, then reacts to button taps and to popups closing. The
 * menu buttons open their screens through UIManager, while the play button checks the hearts and
 * either starts a level or offers more hearts. The banner is asked for in Start and again after a
 * popup hides, and a tap on play takes it down. The popup listener added in Start refers to this
 * object, so OnDestroy has to remove it.
 */
#include "game/shell/home/HomeController.h"

#include <fmt/format.h>

#include "core/EventManager.h"
#include "game/progression/CommonData.h"
#include "game/progression/UserData.h"
#include "game/progression/Wealth.h"
#include "game/shell/SFXManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/time/Random.h"
#include "platform/ui/Text.h"
#include "services/HV_Data.h"
#include "services/MediationManager.h"

using namespace engine;

// Each entry ties a name for the report to a field of Parts and the member it fills, so SetParts
// and MissingParts work from the same list. The settings button and the notice text are left out:
// SetParts copies them by hand and their absence is not reported.
auto HomeController::PartList() {
    return std::tuple{
        WirePart("_galleryBtn", &Parts::galleryBtn, &HomeController::_galleryBtn),
        WirePart("_dailyTaskBtn", &Parts::dailyTaskBtn, &HomeController::_dailyTaskBtn),
        WirePart("_dailyRewardBtn", &Parts::dailyRewardBtn, &HomeController::_dailyRewardBtn),
        WirePart("_coinBtn", &Parts::coinBtn, &HomeController::_coinBtn),
        WirePart("_playBtn", &Parts::playBtn, &HomeController::_playBtn),
        WirePart("_outfitBtn", &Parts::outfitBtn, &HomeController::_outfitBtn),
        WirePart("_profileBtn", &Parts::profileBtn, &HomeController::_profileBtn),
        WirePart("_dailyBtn", &Parts::dailyBtn, &HomeController::_dailyBtn),
        WirePart("_levelText", &Parts::levelText, &HomeController::_levelText)};
}

void HomeController::SetParts(const Parts& parts) {
    CopyParts(*this, parts, PartList());
    _settingBtn = parts.settingBtn;
    _noticeText = parts.noticeText;
}

std::vector<std::string> HomeController::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

void HomeController::Start() {
    WireButtons();
    // The stored level counts from 0 and the label from 1, so a stored 4 reads "LEVEL 5".
    if (_levelText) _levelText->SetText(fmt::format(LEVEL_FORMAT, UserData::CurrentLevel() + 1));
    ShowNotice();
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlayMusic(Rng().Value() < 0.5f ? Configs::MUSIC_INDEX::HOME_1
                                              : Configs::MUSIC_INDEX::HOME_2);
    GameManager::SetCurrentScene(Configs::SCENE_INDEX::HOME);
    ShowBanner();
    EventManager::OnHidePopup.Add({this, &HomeController::CheckAndShowBanner});
}

// A level of 0 or less means there is nothing to tell, and the line is hidden. Otherwise the
// number is shown as it is stored, without adding 1, and then forgotten so that the next visit to
// the home screen does not repeat the notice.
void HomeController::ShowNotice() {
    if (!_noticeText) return;
    const int level = Wealth::LevelLeftUnfinished();
    _noticeText->GetGameObject().SetActive(level > 0);
    if (level <= 0) return;
    _noticeText->SetText(fmt::format(LEFT_UNFINISHED_FORMAT, level));
    Wealth::ForgetLevelLeftUnfinished();
}

void HomeController::OnDestroy() {
    EventManager::OnHidePopup.Remove({this, &HomeController::CheckAndShowBanner});
}

void HomeController::WireButtons() {
    // Takes a pointer to a UIManager method and looks the manager up at each tap, so no manager
    // pointer is kept from the time of wiring. A missing button is skipped.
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

// The banner is hidden whichever way Play goes. With no hearts left Play opens the heart popup
// instead of a level, and hiding that popup can bring the banner back through CheckAndShowBanner.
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

// Runs on each OnHidePopup event. One popup may close while another is still open, so the banner
// stays away until UIManager reports none showing.
void HomeController::CheckAndShowBanner() {
    UIManager* ui = UIManager::Instance();
    if ((ui && ui->IsShowingPopup()) || !HalvaneSDK::HV_Data::GetBoolData(SHOW_BANNER_HOME)) return;
    if (auto* ads = HalvaneSDK::MediationManager::Instance()) ads->ShowBanner(true);
}
