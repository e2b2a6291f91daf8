/*
 * Draws the player's heart count, heart timer and coins, with an optional avatar and name, and
 * builds the bar that holds them. The template creates the objects and hands their pointers over
 * through SetParts; from then on the bar reads its values afresh from the profile classes at each
 * update and keeps no copy of them. Enabling draws everything once and starts a routine that
 * listens for changes and redraws the timer, and disabling takes the handlers off again.
 */
#include "game/progression/HeartCoinUI.h"

#include <string>

#include "core/Configs.h"
#include "core/EventManager.h"
#include "game/cosmetics/AvatarDataSO.h"
#include "game/cosmetics/ProfileData.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/HeartManager.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

// One list drives both the copy in SetParts and the check in MissingParts, so a part added here
// gets both. The return type is deduced, so this definition has to stand above its users.
auto HeartCoinUI::PartList() {
    return std::tuple{
        WirePart("_heartCountTxt", &Parts::heartCountTxt, &HeartCoinUI::_heartCountTxt),
        WirePart("_heartTimeTxt", &Parts::heartTimeTxt, &HeartCoinUI::_heartTimeTxt),
        WirePart("_coinCountTxt", &Parts::coinCountTxt, &HeartCoinUI::_coinCountTxt)};
}

void HeartCoinUI::SetParts(const Parts& parts) {
    CopyParts(*this, parts, PartList());
    // The button is kept out of PartList because it may be null; MissingParts therefore does not
    // report it.
    _heartBtn = Ref<GameButton>(parts.heartBtn);
}

void HeartCoinUI::SetProfile(Image* avatar, Text* userNameTxt, const AvatarDataSO* avatarData) {
    _avatar = Ref<Image>(avatar);
    _userNameTxt = Ref<Text>(userNameTxt);
    // Held as a plain pointer, not owned, so the asset has to outlive its use by this bar.
    _avatarData = avatarData;
    // Draws at once, as the bar may already have been enabled without a profile.
    UpdateAvatar();
}

std::vector<std::string> HeartCoinUI::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

void HeartCoinUI::Start() {
    // Added here and not in OnEnable, since OnDisable has no step that would take the listener
    // off.
    if (_heartBtn) _heartBtn->AddListener([this] { OnClickHeart(); });
}

void HeartCoinUI::OnClickHeart() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The limit is asked for at each click, so the choice follows the heart count and maximum of
    // that moment.
    if (CommonData::Heart() < Configs::HEART_MAX())
        ui->ShowHeartRestore();
    else
        ui->ShowToast("You have maximum heart");
}

// The avatar handler lives while the bar is shown, so a bar shown again still follows it.
void HeartCoinUI::OnEnable() {
    // Changes made while the bar was disabled reached no handler, so the values are read again
    // here.
    UpdateAvatar();
    EventManager::OnAvatarChange.Add({this, "avatar", [this] { UpdateAvatar(); }});
    UpdateCoin();
    UpdateHeart();
    StartRoutine(RedrawLoop());
}

void HeartCoinUI::OnDisable() {
    // The handlers capture `this`, so they must not outlast the bar. Each is found again by owner
    // and name, which have to match those it was added with.
    EventManager::OnAvatarChange.Remove({this, "avatar"});
    EventManager::RemoveEvent(EventManager::EVENT_TYPE::HEART_CHANGE, {this, "heart"});
    // The flag is read here and again when the handler is added, so it has to keep one value from
    // enable to disable.
    if (!_disableAutoUpdateCoin)
        EventManager::RemoveEvent(EventManager::EVENT_TYPE::COIN_CHANGE, {this, "coin"});
}

void HeartCoinUI::UpdateCoin() {
    if (_coinCountTxt) _coinCountTxt->SetText(std::to_string(CurrencyData::Coin()));
}

void HeartCoinUI::UpdateAvatar() {
    // Both stay empty on a screen that never called SetProfile, and the picture is then skipped.
    if (_avatar && _avatarData) _avatar->SetSprite(_avatarData->Avatar(ProfileData::AvatarId()));
    if (_userNameTxt) _userNameTxt->SetText(ProfileData::DisplayName(ProfileData::UserName()));
}

void HeartCoinUI::UpdateHeart() {
    if (_heartCountTxt) _heartCountTxt->SetText(std::to_string(CommonData::Heart()));
    if (_heartTimeTxt) _heartTimeTxt->SetText(HeartManager::HeartTimeText());
}

// The handlers are added by the redraw routine, so they live exactly as long as it: the routine
// ends with the disable step, which takes them off again.
Routine HeartCoinUI::RedrawLoop() {
    EventManager::AddEvent(EventManager::EVENT_TYPE::HEART_CHANGE,
                           {this, "heart", [this] { UpdateHeart(); }});
    if (!_disableAutoUpdateCoin)
        EventManager::AddEvent(EventManager::EVENT_TYPE::COIN_CHANGE,
                               {this, "coin", [this] { UpdateCoin(); }});
    // The countdown moves without any event, so it is redrawn on a timer; HEART_CHANGE covers
    // changes between two rounds.
    while (true) {
        UpdateHeart();
        co_await Wait::RealSeconds(REFRESH_INTERVAL);
    }
}

// ---- Template

namespace {

// Each pill fits beside the merge progress bar, which takes the middle 640 units.
constexpr Vec2 PILL_SIZE{200, 80};
// Counted inward from either edge: +112 for hearts, -112 for coins. A 1080 wide strip less the
// middle 640 leaves 220 a side, 20 more than a pill's width.
constexpr float PILL_X = 112;
constexpr Vec2 ICON_SIZE{92, 86};

Image* Pill(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 at) {
    return build::Sliced(build::AddImage(name, parent, "ui/input_field", anchor, at, PILL_SIZE),
                         28);
}

}  // namespace

Template HeartCoinUITemplate(float height) {
    // `height` is captured by value because the template runs after this function has returned.
    return [height](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("HeartCoinUI", parent);
        root->AddComponent<RectTransform>()->Place(build::TOP, build::TOP, {0, 0}, {1080, height});
        HeartCoinUI::Parts parts;

        Image* hearts = Pill("Hearts", root, {0, 0.5f}, {PILL_X, 0});
        GameObject* h = &hearts->GetGameObject();
        parts.heartBtn = h->AddComponent<GameButton>();
        Image* heart =
            build::AddImage("HeartIcon", h, "icons/heart", {0, 0.5f}, {40, 2}, ICON_SIZE);
        // The icon lies on top of the button's pill and must not take the touches meant for it.
        heart->SetRaycastTarget(false);
        // The count is a child of the icon, so it moves with it. "5", "Max" and "0" are only
        // placeholders until the first update.
        parts.heartCountTxt =
            build::Outlined(build::AddText("HeartCount", &heart->GetGameObject(), "5", 42,
                                           Color::White(), build::CENTER, {0, 2}, {80, 64}),
                            4);
        parts.heartTimeTxt = build::AddText("HeartTime", h, "Max", 36, build::BROWN, build::CENTER,
                                            {42, 2}, {110, 64});

        GameObject* coins = &Pill("Coins", root, {1, 0.5f}, {-PILL_X, 0})->GetGameObject();
        build::AddImage("CoinIcon", coins, "icons/coin", {0, 0.5f}, {40, 2}, {84, 84});
        parts.coinCountTxt = build::AddText("CoinCount", coins, "0", 40, build::BROWN,
                                            build::CENTER, {42, 2}, {112, 64});

        root->AddComponent<HeartCoinUI>()->SetParts(parts);
        return root;
    };
}
