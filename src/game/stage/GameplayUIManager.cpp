/*
 * Builds the in-level display and keeps it up to date. BuildGameplayUI creates the canvas and its
 * nodes, collects them in a Parts struct and hands that to the manager it adds last. Update calls
 * then write the labels at once, while the progress bar follows through a routine that runs over
 * several frames. The handles of that routine and of the warning pulse are kept, so a new progress
 * value replaces the old movement and the pulse can be stopped. The pulse and the time-added flash
 * both animate the timer text's colour and scale.
 */
#include "game/stage/GameplayUIManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Configs.h"
#include "game/board/BoardCamera.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "game/shell/widgets/UIScaler.h"
#include "game/stage/UITarget.h"
#include "platform/log/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITween.h"

using namespace engine;

namespace {

constexpr float PROGRESS_TIME = 1;
// One half of a pulse: the loop plays out and back, 1.5 seconds in all.
constexpr float WARNING_TIME = 0.75f;
constexpr float WARNING_SCALE = 1.3f;
// The two colour changes, to green and back to white, last as long as the one punch: 2 * 0.25 =
// 0.5.
constexpr float FLASH_TIME = 0.25f;
constexpr float PUNCH_TIME = 0.5f;
constexpr float PUNCH = 0.75f;
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};

}  // namespace

// Each entry ties a Parts field to the member it fills, so SetParts and MissingParts work from the
// same list. The deduced return type requires this body to stand above both.
auto GameplayUIManager::PartList() {
    return std::tuple{
        WirePart("_timerText", &Parts::timerText, &GameplayUIManager::_timerText),
        WirePart("_itemProgressInner", &Parts::itemProgressInner,
                 &GameplayUIManager::_itemProgressInner),
        WirePart("_itemProgressOuter", &Parts::itemProgressOuter,
                 &GameplayUIManager::_itemProgressOuter),
        WirePart("_stageTxt", &Parts::stageTxt, &GameplayUIManager::_stageTxt),
        WirePart("_itemProgressFill", &Parts::itemProgressFill,
                 &GameplayUIManager::_itemProgressFill),
        WirePart("_settingBtn", &Parts::settingBtn, &GameplayUIManager::_settingBtn),
        WirePart("_changeLevelBtn", &Parts::changeLevelBtn, &GameplayUIManager::_changeLevelBtn),
        WirePart("_warningGroup", &Parts::warningGroup, &GameplayUIManager::_warningGroup),
        WirePart("_timerPanel", &Parts::timerPanel, &GameplayUIManager::_timerPanel)};
}

void GameplayUIManager::SetParts(const Parts& parts) {
    CopyParts(*this, parts, PartList());
}

void GameplayUIManager::Start() {
    if (_settingBtn) _settingBtn->AddListener([this] { OnClickSetting(); });
    // A tester's tool: one tap replaces the player's progress, so players never see it.
    if (_changeLevelBtn) {
        _changeLevelBtn->AddListener([this] { OnClickChangeLevel(); });
        _changeLevelBtn->GetGameObject().SetActive(Configs::IsDebugRun());
    }
}

void GameplayUIManager::OnDestroy() {
    Singleton<GameplayUIManager>::OnDestroy();
    Tweens::Kill(this);
}

void GameplayUIManager::OnClickSetting() {
    if (auto* ui = UIManager::Instance()) ui->ShowSetting();
}

void GameplayUIManager::OnClickChangeLevel() {
    if (auto* ui = UIManager::Instance()) ui->ShowChangeLevelPopup();
}

// 125 seconds give "02:05". Minutes do not roll over into hours: 6000 seconds give "100:00".
std::string GameplayUIManager::TimerText(int totalTime) {
    return fmt::format("{:02}:{:02}", totalTime / 60, totalTime % 60);
}

// Two digits are a minimum: 3 of 12 reads "03/12", and 100 keeps all three digits.
std::string GameplayUIManager::ProgressText(int mergedCount, int totalItemCount) {
    return fmt::format("{0:02}/{1:02}", mergedCount, totalItemCount);
}

void GameplayUIManager::UpdateTimerText(int totalTime) {
    if (_timerText) _timerText->SetText(TimerText(totalTime));
}

void GameplayUIManager::SetTimerShown(bool shown) {
    if (_timerPanel) _timerPanel->SetActive(shown);
}

// The stage counts from 0, so stage 0 reads "Level 1".
void GameplayUIManager::UpdateStageText(int stage) {
    if (_stageTxt) _stageTxt->SetText(fmt::format("Level {0}", stage + 1));
}

void GameplayUIManager::UpdateItemProgress(int mergedCount, int totalItemCount) {
    // Two routines would write the same fill amount, so the old one stops first. The new one
    // starts from wherever the bar stands, while the labels jump straight to the new numbers.
    StopRoutine(_progressFillTween);
    // A total of 0 gives an empty bar instead of a division by zero; 3 of 12 gives 0.25.
    const float target = totalItemCount > 0
                             ? static_cast<float>(mergedCount) / static_cast<float>(totalItemCount)
                             : 0.f;
    _progressFillTween = StartRoutine(ProgressFillTween(target, PROGRESS_TIME));
    const std::string text = ProgressText(mergedCount, totalItemCount);
    if (_itemProgressInner) _itemProgressInner->SetText(text);
    if (_itemProgressOuter) _itemProgressOuter->SetText(text);
}

// Moves the fill from its present amount to the target, one step per frame. With the OutCubic
// curve set in BuildGameplayUI, half the time covers 0.875 of the way: going from 0.2 to 0.6, the
// bar then stands at 0.2 + 0.875 * 0.4 = 0.55. Without a curve it moves evenly.
Routine GameplayUIManager::ProgressFillTween(float target, float duration) {
    if (!_itemProgressFill) co_return;
    const float start = _itemProgressFill->FillAmount();
    const float distance = target - start;
    float elapsed = 0;
    while (true) {
        co_await Wait::NextFrame();
        // The image may have been destroyed during the wait, so it is checked again before each
        // write.
        if (!_itemProgressFill) co_return;
        elapsed += Engine::Current().GetTime().DeltaTime();
        // An overshooting last frame reads the curve at its end, not past it.
        const float t = std::clamp(elapsed / duration, 0.f, 1.f);
        const float shaped = _itemProgressCurve ? _itemProgressCurve(t) : t;
        _itemProgressFill->SetFillAmount(start + shaped * distance);
        // Tested after the write, so the last step is drawn with t at 1 and a curve that ends at 1
        // lands on the target.
        if (elapsed >= duration) co_return;
    }
}

void GameplayUIManager::ActiveWarningEffect() {
    // A pulse already running is left alone, so repeated calls neither restart it nor stack a
    // second one.
    if (_warningTween.IsActive() || !_timerText) return;
    Sequence sequence = Sequence::Create();
    if (_warningGroup)
        sequence.Insert(0, Tween::DoFade(*_warningGroup, 1, WARNING_TIME).SetEase(Ease::Linear));
    // All parts are inserted at 0, so overlay, size and colour swing together; -1 repeats them
    // until the sequence is killed.
    sequence.Insert(0, Tween::DoScale(_timerText->GetTransform(), WARNING_SCALE, WARNING_TIME))
        .Insert(0, Tween::DoColor(*_timerText, RED, WARNING_TIME))
        .SetLoops(-1, LoopType::Yoyo);
    _warningTween = sequence;
}

void GameplayUIManager::DisableWarningEffect() {
    if (!_warningTween.IsActive()) return;
    // Killing leaves the values wherever the swing had got to, so the resting state is put back by
    // hand: overlay clear, scale 1, white text.
    _warningTween.Kill();
    _warningTween = {};
    if (_warningGroup) _warningGroup->SetAlpha(0);
    if (_timerText) {
        _timerText->GetTransform().SetLocalScale({1, 1, 1});
        _timerText->SetColor(Color::White());
    }
}

void GameplayUIManager::AddTimeEffect() {
    if (!_timerText) return;
    // The colours are appended, green from 0 to 0.25 and white from there to 0.5, while the punch
    // is inserted at 0 to run beside them.
    Sequence::Create()
        .Append(Tween::DoColor(*_timerText, GREEN, FLASH_TIME))
        .Append(Tween::DoColor(*_timerText, Color::White(), FLASH_TIME))
        .Insert(0, Tween::DoPunchScale(_timerText->GetTransform(), {PUNCH, PUNCH, PUNCH},
                                       PUNCH_TIME, 1, 1));
}

std::vector<std::string> GameplayUIManager::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

// ---- The display's canvas

namespace {

// Canvas units from the top edge; the board camera keeps the top 330 units of a 1920-tall
// screen (more on taller ones) free for this display, and more for the customer lane on levels
// with customers.
constexpr float ROW_Y = -80;
constexpr float BAR_Y = -178;
// The lane's top plus half its height is its middle, negated because offsets run down from the
// top: a band from 300 to 400 would give -350.
constexpr float LANE_Y = -(BoardCamera::LANE_TOP + BoardCamera::LANE_HEIGHT / 2);
// Under the popups' canvas.
constexpr int DISPLAY_ORDER = 10;

CanvasGroup* BuildWarning(GameObject* canvas) {
    RectTransform* overlay = build::Fill("Warning", canvas);
    Image* vignette = overlay->GetGameObject().AddComponent<Image>();
    vignette->SetSprite("ui/warning_vignette");
    // The overlay covers the whole screen even while its alpha is 0, so it must not take the taps
    // meant for what lies below.
    vignette->SetRaycastTarget(false);
    auto* group = overlay->GetGameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    return group;
}

Text* BuildTimer(GameObject* top, GameplayUIManager::Parts& parts) {
    Image* panel = build::Sliced(
        build::AddImage("Timer", top, "ui/display_panel", {1, 1}, {-170, ROW_Y}, {260, 100}), 30);
    panel->SetRaycastTarget(false);
    parts.timerPanel = &panel->GetGameObject();
    Image* clock = build::AddImage("Clock", &panel->GetGameObject(), "icons/clock", {0, 0.5f},
                                   {40, 4}, {76, 76});
    clock->SetRaycastTarget(false);
    clock->GetGameObject().AddComponent<UITarget>(UITargetType::Clock);
    Text* text = build::Outlined(build::AddText("TimerText", &panel->GetGameObject(), "00:00", 54,
                                                Color::White(), build::CENTER, {34, 4}, {180, 80}));
    return text;
}

void BuildProgress(GameObject* top, GameplayUIManager::Parts& parts) {
    Image* track = build::Sliced(
        build::AddImage("ItemProgress", top, "ui/slider_track", build::TOP, {0, BAR_Y}, {600, 64}),
        26);
    track->SetRaycastTarget(false);
    GameObject* bar = &track->GetGameObject();
    // The outer label shows on the track, the inner one over the green fill.
    parts.itemProgressOuter = build::Outlined(build::AddText(
        "ProgressOuter", bar, "00/00", 40, Color::White(), build::CENTER, {0, 2}, {560, 56}));
    Image* fill =
        build::AddImage("ItemProgressFill", bar, "ui/slider_fill", build::CENTER, {}, {600, 64});
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    parts.itemProgressFill = fill;
    // Same place, size and starting text as the outer label, so the two read as one.
    // UpdateItemProgress has to give both the same string.
    parts.itemProgressInner = build::Outlined(build::AddText(
        "ProgressInner", bar, "00/00", 40, Color::White(), build::CENTER, {0, 2}, {560, 56}));
}

}  // namespace

GameObject* BuildGameplayUI(Scene& scene, GameObject** customerLane) {
    GameObject* canvas = scene.CreateObject("GameplayUI");
    canvas->AddComponent<Canvas>()->SetSortingOrder(DISPLAY_ORDER);
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<UIScaler>();

    GameplayUIManager::Parts parts;
    parts.warningGroup = BuildWarning(canvas);
    RectTransform* lane = build::Node("CustomerLane", canvas, build::TOP, {0, LANE_Y}, {1080, 0});
    if (customerLane) *customerLane = &lane->GetGameObject();

    GameObject* top = &build::Fill("TopBar", canvas)->GetGameObject();
    parts.settingBtn = build::AddIconButton("SettingBtn", top, "ui/button_round", "icons/settings",
                                            {0, 1}, {90, ROW_Y}, {112, 118});
    parts.changeLevelBtn = build::AddIconButton("ChangeLevelBtn", top, "ui/button_round",
                                                "icons/levels", {0, 1}, {215, ROW_Y}, {112, 118});
    parts.stageTxt = build::Outlined(build::AddText("StageTxt", top, "Level 1", 64, Color::White(),
                                                    build::TOP, {20, ROW_Y}, {420, 90}),
                                     6);
    parts.timerText = BuildTimer(top, parts);
    BuildProgress(top, parts);

    // Added once the parts exist and given them before Start runs, because Start binds only the
    // buttons already set.
    auto* manager = canvas->AddComponent<GameplayUIManager>();
    manager->SetParts(parts);
    manager->SetItemProgressCurve([](float t) { return Easing::Evaluate(Ease::OutCubic, t); });
    return canvas;
}
