/*
 * Runs the win screen from its showing to the way out. A press on Next or Home, or an earned
 * advert reward, goes through Grant, which books the coins, and UpdateCoin, which counts the label
 * up and starts LeadOn. After a wait LeadOn asks Next, which either leaves by itself or sends it
 * on to the chest popup. OnEnable empties the rewards, so InitRewardStreak has to come after the
 * popup is enabled or the chest is lost. WinPopupTemplate builds the screen and hands its parts
 * over through SetParts.
 */
#include "game/stage/WinPopup.h"

#include <fmt/format.h>

#include <cmath>

#include "core/AppMainThread.h"
#include "core/Configs.h"
#include "game/board/StageManager.h"
#include "game/progression/ChestPopup.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/Wealth.h"
#include "game/shell/SceneFlow.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/EffectPresets.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/object/OwnerScope.h"
#include "platform/particles/UIParticleEmitter.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITween.h"
#include "services/MediationManager.h"

using namespace engine;

namespace {

// A whole percent, rounded: 3 of 5 reads 60, 1 of 3 reads 33.
long ProgressPercent(int winStreak, int targetWinStreak) {
    if (targetWinStreak <= 0) return 0;
    // The 100.0 keeps the division out of whole numbers. Halves round up, so 1 of 8 reads 13, and
    // nothing caps the result: 6 of 5 reads 120.
    return std::lround(100.0 * winStreak / targetWinStreak);
}

}  // namespace

// Each row ties a name to a field of Parts and to the member it fills. A new part needs its row
// here, or it is neither copied nor checked. The deduced return type keeps this above its users.
auto WinPopup::PartList() {
    return std::tuple{
        WirePart("_nextButton", &Parts::nextButton, &WinPopup::_nextButton),
        WirePart("_tripleBtn", &Parts::tripleBtn, &WinPopup::_tripleBtn),
        WirePart("_homeBtn", &Parts::homeBtn, &WinPopup::_homeBtn),
        WirePart("_coinCountTxt", &Parts::coinCountTxt, &WinPopup::_coinCountTxt),
        WirePart("_coinEffect", &Parts::coinEffect, &WinPopup::_coinEffect),
        WirePart("_chestProgressFill", &Parts::chestProgressFill, &WinPopup::_chestProgressFill),
        WirePart("_chestProgressInnerTxt", &Parts::chestProgressInnerTxt,
                 &WinPopup::_chestProgressInnerTxt),
        WirePart("_chestProgressOuterTxt", &Parts::chestProgressOuterTxt,
                 &WinPopup::_chestProgressOuterTxt)};
}

void WinPopup::SetParts(const Parts& parts) {
    CopyParts(*this, parts, PartList());
}

void WinPopup::Awake() {
    if (_nextButton) _nextButton->AddListenerOnceTime([this] { OnClickNext(); });
    if (_homeBtn) _homeBtn->AddListenerOnceTime([this] { OnClickHome(); });
    if (_tripleBtn) _tripleBtn->AddListener([this] { OnClickTriple(); });
}

void WinPopup::OnEnable() {
    PopEffect();
    _rewardsData.clear();
    _backHome = false;
    // Grant moves the burst to the pressed button, so each showing starts it from the centre
    // again.
    if (_coinEffect)
        _coinEffect->GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    if (_coinCountTxt) _coinCountTxt->SetText(fmt::format("{0}", CurrencyData::Coin()));
}

// The percent is worked out from the two counts, but the bar takes progress as given, so the
// caller has to keep them in agreement.
void WinPopup::InitRewardStreak(int targetWinStreak, int winStreak, float progress,
                                std::vector<RewardData> rewardsData) {
    _targetWinStreak = targetWinStreak;
    _currentWinStreak = winStreak;
    _progressWinStreak = progress;
    _rewardsData = std::move(rewardsData);
    UpdateUIWinStreak();
}

void WinPopup::UpdateUIWinStreak() {
    const std::string text =
        fmt::format("{0}%", ProgressPercent(_currentWinStreak, _targetWinStreak));
    if (_chestProgressInnerTxt) _chestProgressInnerTxt->SetText(text);
    if (_chestProgressOuterTxt) _chestProgressOuterTxt->SetText(text);
    if (!_chestProgressFill) return;
    // Starts from empty at each call; the bar then waits 0.35 seconds and fills for one second.
    _chestProgressFill->SetFillAmount(0);
    Tween::DoFillAmount(*_chestProgressFill, _progressWinStreak, FILL_TIME)
        .SetDelay(FILL_DELAY)
        .SetLink(this);
}

void WinPopup::OnClickNext() {
    // Switched off before granting, so a second press cannot pay out again during the wait that
    // follows.
    SetButtonsInteractable(false);
    if (_nextButton) Grant(*_nextButton, Configs::Gameplay::WIN_COIN_REWARD);
}

void WinPopup::OnClickTriple() {
    auto* ads = HalvaneSDK::MediationManager::Instance();
    if (!ads) return;
    // The popup may be destroyed while the advert runs, so the callback holds a Ref and tests it
    // instead of using this.
    ads->ShowRewarded([self = Ref<WinPopup>(this)](bool earned) {
        // Without a reward the buttons are left as they were, so the player can try again or take
        // the plain coins.
        if (!earned || !self) return;
        self->SetButtonsInteractable(false);
        if (self->_tripleBtn) self->Grant(*self->_tripleBtn, TRIPLE_COIN_REWARD);
    });
}

void WinPopup::OnClickHome() {
    SetButtonsInteractable(false);
    // Has to be set before the wait ends, since Next reads it only then.
    _backHome = true;
    if (_homeBtn) Grant(*_homeBtn, Configs::Gameplay::WIN_COIN_REWARD);
}

void WinPopup::Grant(GameButton& from, int coins) {
    // Copying the anchored position works because the template puts burst and buttons under the
    // same body with the same centre anchor.
    if (_coinEffect)
        if (auto* burst = _coinEffect->GetGameObject().GetComponent<RectTransform>())
            burst->SetAnchoredPosition(
                from.GetGameObject().GetComponent<RectTransform>()->AnchoredPosition());
    // Read before the grant, so the label can count from the old balance: with 100 coins, the
    // triple reward runs from 100 to 160. The coins are booked at once and do not depend on the
    // animation.
    const int balance = CurrencyData::Coin();
    Wealth::GrantWinCoins(coins);
    UpdateCoin(balance, CurrencyData::Coin());
    if (_coinEffect) _coinEffect->Play();
}

void WinPopup::UpdateCoin(int oldCoinAmount, int newCoinAmount) {
    // The count starts after 1 second and takes 0.5, so it ends before LeadOn moves on at 2
    // seconds.
    if (Text* label = _coinCountTxt.Get()) {
        label->SetText(fmt::format("{0}", oldCoinAmount));
        Tween::To<int>(
            label, [oldCoinAmount] { return oldCoinAmount; },
            [label](int n) { label->SetText(fmt::format("{0}", n)); }, newCoinAmount, COUNT_TIME)
            .SetDelay(COUNT_DELAY)
            .SetLink(this);
    }
    // Outside the label's check, so a popup without a counter still leads on.
    AppMainThread::Instance()->StartRoutine(LeadOn(Ref<WinPopup>(this)));
}

// Static with its own Ref, because the popup can go away during a wait; self is tested again after
// each one.
Routine WinPopup::LeadOn(Ref<WinPopup> self) {
    co_await Wait::Seconds(NEXT_DELAY);
    if (!self) co_return;
    std::vector<RewardData> chest;
    {
        // The block ends the scope before the next wait, so it is not held while the routine is
        // suspended.
        OwnerScope scope(self);
        if (!self->Next()) co_return;
        // Copied, because a new showing of the popup would clear the member during the wait.
        chest = self->_rewardsData;
    }
    co_await Wait::Seconds(CHEST_POPUP_DELAY);
    if (!self) co_return;
    OwnerScope scope(self);
    ShowWinStreakRewardPopup(chest);
}

// False means the way on has already been taken here. The order matters: chest, then home, then
// the edited stage, then the next level. In edit mode a chest is passed over.
bool WinPopup::Next() {
    UIManager* ui = UIManager::Instance();
    StageManager* stage = StageManager::Instance();
    // A chest the win granted is opened before anything else, on the way home too: its Claim
    // leads home.
    if (!_rewardsData.empty() && !(stage && stage->SceneMode() == Configs::SceneMode::EDIT))
        return true;
    if (_backHome) {
        if (ui) ui->HidePopup();
        auto* ads = HalvaneSDK::MediationManager::Instance();
        // Goes straight home when the stage wants no advert on quitting or there is no advert
        // service.
        if ((stage && stage->NonInterOnQuit()) || !ads) {
            LoadGameScene(Configs::SCENE_INDEX::HOME);
            return false;
        }
        // Home loads from the callback whatever its flag says, so an advert that was not shown
        // does not keep the player here.
        ads->ShowInterstitials(
            false, [](bool) { LoadGameScene(Configs::SCENE_INDEX::HOME); }, false);
        return false;
    }
    if (stage && stage->SceneMode() == Configs::SceneMode::EDIT) {
        if (ui) ui->HidePopup();
        // Edit mode spawns the stage again instead of loading a level.
        stage->SpawnStage();
        return false;
    }
    if (ui) ui->HidePopup();
    if (stage) stage->LoadLevel();
    return false;
}

// The rewards come from LeadOn's own copy, so hiding the win popup first does not touch them. If
// no chest popup can be shown, the next level loads, so the player is not left without a screen.
void WinPopup::ShowWinStreakRewardPopup(const std::vector<RewardData>& rewards) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->HidePopup();
    GameObject* popup = ui->ShowChestPopup();
    if (auto* chest = popup ? popup->GetComponent<ChestPopup>() : nullptr)
        chest->Init(rewards);
    else if (StageManager* stage = StageManager::Instance())
        stage->LoadLevel();
}

std::vector<std::string> WinPopup::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

// ---- Template

namespace {

using build::BROWN;
using build::CENTER;

// Returns the label, whose parent is the bar; the template relies on that to find where the coins
// fly.
Text* CoinCounter(GameObject* body, Vec2 at) {
    Image* pill = build::Sliced(
        build::AddImage("CoinBar", body, "ui/input_field", CENTER, at, {360, 96}), 28);
    build::AddImage("CoinIcon", &pill->GetGameObject(), "icons/coin", {0, 0.5f}, {20, 0},
                    {110, 110});
    return build::AddText("CoinCount", &pill->GetGameObject(), "0", 58, BROWN, CENTER, {36, 2},
                          {240, 90});
}

// The percent and its sign stay together, shrinking rather than wrapping.
Text* OneLine(Text* text) {
    text->SetWrap(false);
    text->SetShrinkToFit(true);
    return text;
}

}  // namespace

Template WinPopupTemplate() {
    return [](Transform* parent) {
        // No close button: the ways out are the buttons below, which all pay coins.
        PopupChrome chrome = BuildPopupChrome(parent, "Win", "Well Done!",
                                              {.panelSize = {900, 1080}, .closeButton = false});
        GameObject* body = chrome.body;
        WinPopup::Parts parts;
        parts.coinCountTxt = CoinCounter(body, {0, 300});

        // The chest and its progress bar.
        build::AddImage("Chest", body, "characters/chest/base", CENTER, {-300, 110}, {190, 150});
        parts.chestProgressOuterTxt = OneLine(
            build::AddText("ChestPercent", body, "0%", 44, BROWN, CENTER, {-300, 0}, {220, 60}));
        Image* track = build::Sliced(
            build::AddImage("ChestTrack", body, "ui/slider_track", CENTER, {90, 110}, {500, 72}),
            28);
        Image* fill = build::AddImage("ChestFill", &track->GetGameObject(), "ui/slider_fill",
                                      CENTER, {}, {500, 72});
        fill->GetRectTransform().Stretch();
        // The fill amount shows only on an image of the filled type, here growing sideways.
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Horizontal);
        fill->SetFillAmount(0);
        parts.chestProgressFill = fill;
        // Added to the track after the fill, so the number stays readable on top of it.
        parts.chestProgressInnerTxt = OneLine(
            build::Outlined(build::AddText("ChestProgress", &track->GetGameObject(), "0%", 40,
                                           engine::Color::White(), CENTER, {0, 2}, {480, 64}),
                            4));

        // The reward on offer.
        build::AddImage("RewardCoin", body, "icons/coin", CENTER, {-60, -90}, {120, 120});
        build::AddText("RewardAmount", body,
                       fmt::format("+{0}", Configs::Gameplay::WIN_COIN_REWARD), 72, BROWN, CENTER,
                       {70, -88}, {200, 100});

        // The 60 coins replace the plain reward and do not add to it. They are a constant of their
        // own, so changing the plain reward does not change them.
        parts.tripleBtn = build::AddButton("Triple", body, "ui/button_yellow",
                                           fmt::format("x3  +{0}", WinPopup::TRIPLE_COIN_REWARD),
                                           CENTER, {0, -240}, {560, 140});
        build::AdvertMark(parts.tripleBtn);
        parts.homeBtn = build::AddButton("Home", body, "ui/button_blue", "Home", CENTER,
                                         {-200, -400}, {340, 140});
        parts.nextButton = build::AddButton("Next", body, "ui/button_green", "Next", CENTER,
                                            {200, -400}, {340, 140});

        // Added after the buttons so that the coins fly in front of them.
        auto* burst = build::Node("CoinEffect", body, CENTER, {}, {10, 10})
                          ->GetGameObject()
                          .AddComponent<UIParticleEmitter>();
        burst->Settings() = EffectPreset(Effect::CoinBurst);
        burst->SetSprite("fx/coin");
        // The coins are drawn to the counter's bar, not to the text inside it.
        burst->SetAttractor(
            Ref<GameObject>(&parts.coinCountTxt->GetGameObject().GetTransform().Parent()->Owner()));
        parts.coinEffect = burst;

        auto* popup = chrome.root->AddComponent<WinPopup>();
        popup->SetMainUI(chrome.panel);
        // Copies the pointers as they are now, so it has to come after the last part is filled in.
        popup->SetParts(parts);
        return chrome.root;
    };
}
