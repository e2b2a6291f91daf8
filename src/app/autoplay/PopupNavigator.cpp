#include "app/autoplay/PopupNavigator.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <string>

#include "app/autoplay/PointerDriver.h"
#include "app/autoplay/ScreenQuery.h"
#include "game/board/DragItemController.h"
#include "game/board/StageManager.h"
#include "game/board/TrayController.h"
#include "game/shell/popup/Popup.h"
#include "game/shell/widgets/GameButton.h"
#include "game/stage/MaskInvertManager.h"
#include "game/stage/TutorialPopup.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace app {
namespace {

// Frames a popup's entrance is given before the bot reads its buttons.
constexpr int POPUP_SETTLE_FRAMES = 30;
// Every this many levels won the bot goes home from the win popup and comes back with Play.
constexpr int HOME_EVERY = 5;
constexpr Vec3 LID_TAP{0, 0.3f, 0};

// The button the bot presses on each popup, by the popup's object name.
struct PopupAnswer {
    std::string_view popup;
    std::string_view button;
};
// A popup may list several, in order: the first one shown and pressable is pressed.
constexpr std::array<PopupAnswer, 5> POPUP_ANSWERS{{{"Win(Clone)", "Next"},
                                                    {"AddTime(Clone)", "AddTimeAds"},
                                                    {"Lose(Clone)", "Restart"},
                                                    {"Chest(Clone)", "Open"},
                                                    {"Chest(Clone)", "Claim"}}};

bool PressNamed(PointerDriver& pointer, const GameObject& object, const std::string& what,
                int level) {
    const auto at = ScreenCentre(object);
    if (!at) return false;
    fmt::print("level {}: pressed {}\n", level, what);
    std::fflush(stdout);
    pointer.PressAt(*at);
    return true;
}

}  // namespace

void PopupNavigator::Expect() {
    _popupFrames = 0;
    _answered = false;
}

void PopupNavigator::Released() {
    _answered = true;
    _popupFrames = 0;
}

std::optional<PopupNavigator::Press> PopupNavigator::Choose(GameObject& popup, int level,
                                                            bool homeFromWin) {
    const auto* group = popup.GetComponent<CanvasGroup>();
    const auto* base = popup.GetComponent<Popup>();
    if ((base && base->IsHiding()) || (group && group->Alpha() < 1) ||
        ++_popupFrames < POPUP_SETTLE_FRAMES)
        return std::nullopt;
    bool known = false;
    for (PopupAnswer answer : POPUP_ANSWERS) {
        if (popup.Name() != answer.popup) continue;
        known = true;
        if (answer.popup == "Win(Clone)" && (level % HOME_EVERY == 0 || homeFromWin))
            answer.button = "Home";
        GameButton* button = FindButton(popup, answer.button);
        const auto at = button ? ScreenCentre(button->GetGameObject()) : std::nullopt;
        if (!at || !button->IsInteractable() || !DoneGrowing(*button, popup)) continue;
        fmt::print("level {}: pressed {} on {}\n", level, answer.button, answer.popup);
        std::fflush(stdout);
        return Press{answer.button, *at};
    }
    if (!known) LogError("level {}: the bot has no answer for {}", level, popup.Name());
    // A button still to come gets the same settling time once it is there.
    _popupFrames = 0;
    return std::nullopt;
}

PopupNavigator::TutorialStep PopupNavigator::Tutorial(PointerDriver& pointer, int level) {
    if (pointer.Release()) {
        _tutorialFrames = 0;
        return {.busy = true};
    }
    if (GameObject* popup = OpenPopup()) {
        // The time reset's clock and the like close themselves; a tutorial's wants its button.
        GameButton* close =
            popup->GetComponent<TutorialPopup>() ? FindButton(*popup, "Close") : nullptr;
        const auto* group = popup->GetComponent<CanvasGroup>();
        if (close && close->IsInteractable() && DoneGrowing(*close, *popup) &&
            !(group && group->Alpha() < 1) && ++_tutorialFrames >= POPUP_SETTLE_FRAMES)
            PressNamed(pointer, close->GetGameObject(), "Close on " + popup->Name(), level);
        return {.busy = true, .unsettled = true};
    }
    auto* drag = DragItemController::Instance();
    if (drag && drag->CheckTrayMode() && !drag->BlockTouch() && BoardSettled()) {
        // The tray sweep armed by its spotlight: the first tray with skewers to sweep.
        for (const auto& tray : StageManager::Instance()->Trays()) {
            if (!tray || tray->IsMergePending() || tray->GetItemOnTray(false).empty()) continue;
            fmt::print("level {}: picked a tray for the sweep\n", level);
            pointer.Tap(tray->GetTransform().Position() + LID_TAP);
            return {.busy = true, .replan = true, .tapped = true};
        }
    }
    const auto* mask = MaskInvertManager::Instance();
    const RectTransform* hand = mask ? mask->Hand() : nullptr;
    if (!hand || !hand->GetGameObject().ActiveInHierarchy()) {
        _tutorialFrames = 0;
        return {.busy = drag && drag->BlockTouch()};
    }
    // The spotlight has closed in: the hand points at the booster's button through its hole.
    if (++_tutorialFrames >= POPUP_SETTLE_FRAMES)
        PressNamed(pointer, hand->GetGameObject(), "the spotlit booster", level);
    return {.busy = true, .unsettled = true, .replan = true};
}

}  // namespace app
