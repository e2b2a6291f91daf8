/*
 * Runs a booster's introduction as one routine that waits, pauses the level, flies the icon to its
 * button and ends in a spotlight or a brief pointer. Two separate locks are used: the PAUSED state
 * lasts until the icon has landed, while HoldStage keeps touches and the countdown blocked until
 * the spotlight closes or the pointer appears. In spotlight mode the routine ends first, and
 * OnCloseEvent later releases the hold and stores the key that stops a repeat. The flags
 * _listening and _spotlight link those two halves.
 */
#include "game/stage/BoosterTutorial.h"

#include "core/AppMainThread.h"
#include "game/board/DragItemController.h"
#include "game/board/StageManager.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "game/stage/BoosterUIManager.h"
#include "game/stage/MaskInvertManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

// Written by the analytics when the time booster is used; its presence is what counts here.
constexpr const char* BOOSTER3_USED_KEY = "activeBooster3Count";

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// From a pause of the tutorial's own back to play; a stage already decided stays so.
void ResumeStage() {
    StageManager* stage = StageManager::Instance();
    if (stage && stage->State() == Configs::GameState::PAUSED)
        stage->SetState(Configs::GameState::PLAYING);
}

void HoldStage(bool hold) {
    // This is independent of the stage's state: during the spotlight the stage is PLAYING again,
    // yet the drag input and the countdown are still held. Each hold needs its release, or the
    // level stays stuck.
    if (auto* drag = DragItemController::Instance()) drag->SetBlockTouch(hold);
    if (auto* stage = StageManager::Instance()) stage->SetPauseCountdown(hold);
}

}  // namespace

auto BoosterTutorial::PartList() {
    return std::tuple{
        WirePart("_canvasGroup", &Parts::canvasGroup, &BoosterTutorial::_canvasGroup),
        WirePart("_target", &Parts::target, &BoosterTutorial::_target),
        WirePart("_icon", &Parts::icon, &BoosterTutorial::_icon),
        WirePart("_onUIBooster", &Parts::onUIBooster, &BoosterTutorial::_onUIBooster),
        WirePart("_offUIBooster", &Parts::offUIBooster, &BoosterTutorial::_offUIBooster),
        WirePart("_bg", &Parts::bg, &BoosterTutorial::_bg)};
}

void BoosterTutorial::SetParts(const Parts& parts) {
    // PartList covers the six parts copied here and checked by MissingParts; the fields below are
    // copied by hand. A new field in Parts has to join one of the two groups.
    CopyParts(*this, parts, PartList());
    _eventType = parts.eventType;
    _dataKey = parts.dataKey;
    _focus = parts.focus;
    _button = Ref<GameButton>(parts.button);
    _uiInstanteFocus = parts.uiInstanteFocus;
    _delay = parts.delay;
    _activeRaycastTarget = parts.activeRaycastTarget;
    _caption = parts.caption;
    _closeWhenArmed = parts.closeWhenArmed;
}

std::vector<std::string> BoosterTutorial::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    // The pointer object is used only by FlashPointer, which runs when there is no spotlight, so
    // it is required only then.
    if (!_focus) RequirePart(missing, _uiInstanteFocus, "_uiInstanteFocus");
    if (_dataKey.empty()) missing.emplace_back("_dataKey");
    return missing;
}

void BoosterTutorial::OnEnable() {
    // Hop leaves the icon on the button, so enabling puts it back at its starting point.
    if (RectTransform* icon = _icon.Get()) icon->SetAnchoredPosition({0, 0});
}

void BoosterTutorial::Start() {
    StartRoutine(Run());
}

void BoosterTutorial::OnDestroy() {
    ListenForEnd(false);
    if (_icon) Tweens::Kill(_icon.Get());
    if (_uiInstanteFocus) Tweens::Kill(_uiInstanteFocus.Get());
}

void BoosterTutorial::ShowUsable(bool usable) {
    SetActive(_onUIBooster, usable);
    SetActive(_offUIBooster, !usable);
    if (GameButton* button = _button.Get()) button->SetInteractable(usable);
}

// Padlocked until the introduction lands on it: the free booster is not spent before the player
// was shown what it does.
void BoosterTutorial::ShowWaitingLooks() {
    ShowUsable(false);
}

void BoosterTutorial::ShowLandedLooks() {
    ShowUsable(true);
}

void Booster3Tutorial::ShowWaitingLooks() {
    ShowUsable(true);
}

bool Booster3Tutorial::SkipAtFire() {
    return Store().HasKey(BOOSTER3_USED_KEY);
}

// Only seconds of live play count: the stage playing and begun, nothing holding it.
bool BoosterTutorial::Counts() const {
    const StageManager* stage = StageManager::Instance();
    const UIManager* ui = UIManager::Instance();
    // A missing stage counts as not playing, while a missing UIManager counts as no popup showing.
    return stage && stage->State() == Configs::GameState::PLAYING && stage->HasPlayStarted() &&
           !stage->PauseCountdown() && !(ui && ui->IsShowingPopup());
}

bool BoosterTutorial::BoosterUsable() const {
    const GameButton* button = _button.Get();
    // The button is an optional part; without one there is nothing to test, and the introduction
    // goes ahead.
    if (!button) return true;
    // The tutorial's own padlock while it waits does not count; the bar's does.
    const BoosterUIManager* bar = BoosterUIManager::Instance();
    if (button->GetGameObject().ActiveInHierarchy() && (!bar || bar->IsUnlocked(*button)))
        return true;
    LogWarning("booster tutorial {}: the booster cannot be used; the tutorial ends", _dataKey);
    return false;
}

Routine BoosterTutorial::Run() {
    // Any stored value above 0 means the introduction was already completed.
    if (Store().GetInt(_dataKey, 0) > 0) {
        ResumeStage();
        GetGameObject().SetActive(false);
        co_return;
    }
    ShowWaitingLooks();
    ResumeStage();
    _timer = _delay;
    while (_timer > 0) {
        co_await Wait::Seconds(1);
        // The condition is sampled once at the end of each second, and a second that fails it is
        // waited again. With a delay of 5 and a popup open at two of those samples, the icon
        // appears after 7 seconds.
        if (Counts()) --_timer;
    }
    if (SkipAtFire()) {
        MarkDone();
        GetGameObject().SetActive(false);
        co_return;
    }
    // Ending here does not mark the introduction done, so it can run again another time.
    if (!BoosterUsable()) {
        GetGameObject().SetActive(false);
        co_return;
    }
    Fire();
    co_await Wait::Seconds(ICON_HOLD_TIME);
    co_await Hop();
    StageManager* stage = StageManager::Instance();
    // The level may have been decided during the waits above, so the stage is fetched and tested
    // again instead of trusting the earlier check.
    const bool over = !stage || stage->State() == Configs::GameState::OVER;
    const bool usable = !over && BoosterUsable();
    // A level that is over still gets the landed looks, which take off the tutorial's own padlock.
    // A booster that cannot be used keeps its waiting looks.
    if (over || usable) ShowLandedLooks();
    if (!usable) {
        // The level ended under the introduction, or the booster can no longer act: nothing is
        // left to point at.
        ListenForEnd(false);
        HoldStage(false);
        ResumeStage();
    } else {
        // Play resumes in both modes, but with a spotlight the hold set by Fire stays until
        // OnCloseEvent releases it; FlashPointer releases it at once.
        ResumeStage();
        if (_focus) {
            _spotlight = true;
            if (auto* mask = MaskInvertManager::Instance()) mask->Focus(_target.Get(), FOCUS_TIME);
            SetActive(_caption, true);
        } else {
            FlashPointer();
        }
    }
    // The spotlight outlives this: the event stays registered while the object is switched off,
    // until OnCloseEvent or OnDestroy removes it.
    GetGameObject().SetActive(false);
}

void BoosterTutorial::Fire() {
    if (auto* stage = StageManager::Instance()) stage->SetState(Configs::GameState::PAUSED);
    if (Image* bg = _bg.Get()) bg->SetRaycastTarget(_activeRaycastTarget);
    if (CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1);
    HoldStage(true);
    // Listening starts before the icon lands, but OnCloseEvent ignores events until Run sets
    // _spotlight.
    if (_focus) ListenForEnd(true);
    if (RectTransform* icon = _icon.Get()) {
        icon->GetTransform().SetLocalScale({0, 0, 1});
        Tween::DoScale(icon->GetTransform(), 1, ICON_POP_TIME).SetEase(Ease::OutBack);
    }
}

// One arc onto the button, then the rest of the flight's time.
Routine BoosterTutorial::Hop() {
    RectTransform* icon = _icon.Get();
    RectTransform* target = _target.Get();
    if (icon && target) {
        target->Apply();
        // The path is drawn between two local positions, so icon and target must share the same
        // parent space for the icon to land on the button.
        const Vec3 from = icon->GetTransform().LocalPosition();
        const Vec3 to = target->GetTransform().LocalPosition();
        Transform* t = &icon->GetTransform();
        Tween::To<float>(
            icon, [] { return 0.f; },
            [t, from, to](float k) {
                // A parabola that is 0 at both ends and highest halfway: k = 0.5 gives 320 * 4 *
                // 0.5 * 0.5 = 320, and k = 0.25 gives 240.
                const float lift = HOP_HEIGHT * 4 * k * (1 - k);
                t->SetLocalPosition(Lerp(from, to, k) + Vec3{0, lift, 0});
            },
            1, HOP_TIME)
            .SetEase(Ease::InOutSine);
    }
    // The tween does not hold up the routine, so this wait runs alongside it. HOP_HOLD_TIME must
    // be no shorter than HOP_TIME, or Run would go on while the icon is still in the air.
    co_await Wait::Seconds(HOP_HOLD_TIME);
}

void BoosterTutorial::FlashPointer() {
    // Showing the pointer is enough to count as done, unlike the spotlight, which is marked done
    // only when it closes.
    MarkDone();
    HoldStage(false);
    SetActive(_caption, true);
    GameObject* pointer = _uiInstanteFocus.Get();
    if (!pointer) return;
    pointer->SetActive(true);
    Transform& t = pointer->GetTransform();
    t.SetLocalScale({0, 0, 1});
    Tween::DoScale(t, 1, POINTER_TIME).SetEase(Ease::OutBack);
    Ref<GameObject> flash(pointer);
    Ref<GameObject> caption = _caption;
    // The hiding is left to the scheduler because Run switches this object off right after this
    // method. The callback captures copies of the two Refs and nothing of the tutorial itself.
    if (auto* scheduler = AppMainThread::Instance())
        scheduler->AddDelayAction(POINTER_SHOW_TIME, flash, [flash, caption] {
            Tween::DoScale(flash->GetTransform(), 0, POINTER_TIME)
                .SetEase(Ease::InBack)
                .OnComplete([flash] { flash->SetActive(false); });
            if (caption) caption->SetActive(false);
        });
}

void BoosterTutorial::ListenForEnd(bool listen) {
    // Adding and removing are paired by this flag, so repeated calls, such as OnDestroy after
    // OnCloseEvent, change nothing.
    if (listen == _listening) return;
    _listening = listen;
    if (listen)
        EventManager::AddEvent(_eventType, {this, &BoosterTutorial::OnCloseEvent});
    else
        EventManager::RemoveEvent(_eventType, {this, &BoosterTutorial::OnCloseEvent});
    if (!listen || !_closeWhenArmed) return;
    if (auto* scheduler = AppMainThread::Instance())
        scheduler->AddWaitUtilActive(
            this,
            [this] {
                const auto* drag = DragItemController::Instance();
                // The wait also ends when listening stops, so it does not linger after the event
                // has closed the spotlight; the action below then finds _listening false and does
                // nothing.
                return !_listening || (_spotlight && drag && drag->CheckTrayMode());
            },
            [this] {
                if (_listening) OnCloseEvent();
            });
}

void BoosterTutorial::OnCloseEvent() {
    if (!_spotlight) return;
    // Clearing the flag at once makes a second event in the same frame return early, so the
    // closing steps are queued once.
    _spotlight = false;
    auto* scheduler = AppMainThread::Instance();
    if (!scheduler) return;
    // Waiting a frame moves the removal of the listener out of the event call that may have led
    // here.
    scheduler->AddDelayFrameAction(1, this, [this] {
        if (auto* mask = MaskInvertManager::Instance()) mask->Unfocus(FOCUS_TIME);
        MarkDone();
        HoldStage(false);
        ListenForEnd(false);
        // The tray sweep's own label gives way once the booster is armed.
        if (!_closeWhenArmed) SetActive(_caption, false);
    });
}

void BoosterTutorial::MarkDone() const {
    Store().SetInt(_dataKey, 1);
}
