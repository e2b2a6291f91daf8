/*
 * Plays the home screen for the bot, one press at a time. Update finds what is in front (the
 * gallery, a popup or the bare home), gets the name of a button to press there, and presses it
 * once it can be found and takes input. The tour cuts in just where that name is Play or Close, so
 * gifts, finished tasks and the gallery come before it. The component itself counts frames, while
 * what has to outlast it, such as the tour step and the daily counts, is kept in CurrentRun().
 */
#include "app/autoplay/AutoplayHome.h"

#include <fmt/format.h>

#include <cstdio>
#include <string_view>

#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/ScreenQuery.h"
#include "game/cosmetics/AvatarPopup.h"
#include "game/cosmetics/GalleryView.h"
#include "game/cosmetics/OutfitPopup.h"
#include "game/progression/BoosterData.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/DailyPopup.h"
#include "game/progression/DailyRewardClock.h"
#include "game/progression/DailyTaskData.h"
#include "game/progression/DailyTaskManager.h"
#include "game/progression/TaskDataSO.h"
#include "game/progression/UserData.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"

using namespace engine;

namespace app {
namespace {

// Frames the home screen is given to come up, and then to lead into a level.
constexpr int HOME_SETTLE_FRAMES = 40;
constexpr int HOME_PRESS_FRAMES = 90;
// With the last press at frame 100, the run fails at frame 1301, the first one more than 1200
// frames later.
constexpr int HOME_WAIT_FRAMES = 60 * 20;
constexpr int DAILY_GIFTS = 14;
// Openings of the daily popup that claimed nothing before the bot gives up.
constexpr int DAILY_TRIES = 3;
// The name the bot gives its player, in letters of two scripts and an emoji.
constexpr const char* BOT_NAME = "Bot Кук \xF0\x9F\x8D\xA2";

// Once the count reaches 14 this stays false whatever the clock says, so the bot no longer goes to
// the daily popup for a gift.
bool GiftDue() {
    return UserData::DailyRewardCount() < DAILY_GIFTS && Utils::CheckValidDailyReward();
}

bool TaskWaiting() {
    return DailyTaskManager::AnyTaskClaimable(TaskDataContainerSO::Shipped());
}

// True while the daily popup still claims something when opened: false, with one log line
// and the run failed, once it was opened a few times for a gift or task it never gave.
bool DailyStillClaims() {
    AutoplayRun& run = CurrentRun();
    // Gifts and tasks go into one sum, so a claim of either kind counts as progress and clears the
    // openings. A run starts with -1, which the sum cannot equal, so the first call clears them
    // too.
    const int claims =
        UserData::DailyRewardCount() + static_cast<int>(DailyTaskData::GetTasksClaimed().size());
    if (claims != run.dailyClaims) {
        run.dailyClaims = claims;
        run.dailyOpenings = 0;
    }
    // The count goes up before the test: while the sum stands still, three calls return true and
    // the fourth fails the run.
    if (++run.dailyOpenings <= DAILY_TRIES) return true;
    LogError("the bot cannot claim {} (daily gifts claimed: {} of {}); it stops",
             GiftDue() ? "today's gift" : "a finished daily task", UserData::DailyRewardCount(),
             DAILY_GIFTS);
    // Counting a loss is what makes AutoplayExitCode return 1, even for a run that was cut short.
    ++run.lost;
    Engine::Current().Quit();
    return false;
}

}  // namespace

// Goes by the popup's object name, and closes a popup it has no other answer for. In the daily
// popup, repeated calls make a path: claim on the gift tab, go to the tasks if one waits, claim
// there until no Claim button is found, return to the gifts, close. Each call looks at the popup
// afresh, so the order of the tests is what keeps that path.
const char* AutoplayHome::PopupAnswer(GameObject& popup) {
    if (popup.Name() == "HeartRestore(Clone)") return "AddHeartAds";
    if (popup.Name() == "RewardCollect(Clone)") return "Confirm";
    if (popup.Name() != "Daily(Clone)") return "Close";
    const auto* daily = popup.GetComponent<DailyPopup>();
    // A popup without a DailyPopup component is taken to show its gifts, so the bot does not look
    // for RewardTab in it.
    const bool gifts = !daily || daily->IsRewardActive();
    // The claim is reported on a later call than its press, when the popup has had time to act and
    // the counts include it.
    if (_claimPressed) {
        _claimPressed = false;
        if (gifts)
            fmt::print("home: daily gift {} of {} claimed\n", UserData::DailyRewardCount(),
                       DAILY_GIFTS);
        else
            fmt::print("home: {} daily tasks claimed\n", DailyTaskData::GetTasksClaimed().size());
    }
    // Whatever the shown tab offers: today's gift, or a finished task.
    if (FindButton(popup, "Claim")) return "Claim";
    if (gifts && TaskWaiting()) return "TaskTab";
    // Back to the gifts before closing, so the calendar is where the next opening finds it.
    if (!gifts) return "RewardTab";
    // HomeAnswer sends a kept profile with all its gifts back here until this flag is set, so
    // setting it is what ends those visits.
    if (ShownIn(popup, "End") && !CurrentRun().sawCalendarEnd) {
        CurrentRun().sawCalendarEnd = true;
        fmt::print("home: the calendar shows its end, every daily gift claimed\n");
    }
    return "Close";
}

// The order of these tests is the bot's order of business. A run without keptProfile gets no
// further than Play; the tests after it serve the single sitting, which plays while won and lost
// are both 0 and quits once it is home with either of them counted. Null leaves Update with
// nothing to press.
const char* AutoplayHome::HomeAnswer(GameObject& home) {
    // Today's gift and finished tasks first, through the daily popup, then a look at the book.
    if (GiftDue() || TaskWaiting()) return DailyStillClaims() ? "Daily" : nullptr;
    if (!CurrentRun().galleryDone && FindButton(home, "Gallery")) return "Gallery";
    if (!CurrentRun().options.keptProfile) return "Play";
    // With every gift claimed GiftDue is false, so without this line the bot would have no reason
    // to open the calendar and see its end.
    if (UserData::DailyRewardCount() >= DAILY_GIFTS && !CurrentRun().sawCalendarEnd) return "Daily";
    if (CurrentRun().won + CurrentRun().lost == 0) return "Play";
    fmt::print("home: the sitting is over with {} hearts, {} coins, boosters {}/{}/{}/{}\n",
               CommonData::Heart(), CurrencyData::Coin(), BoosterData::Booster1Amount(),
               BoosterData::Booster2Amount(), BoosterData::Booster3Amount(),
               BoosterData::Booster4Amount());
    std::fflush(stdout);
    Engine::Current().Quit();
    return nullptr;
}

// A press is spread over two calls: Press puts the pointer down, and the next Update lifts it and
// does nothing else, not even count the frame.
void AutoplayHome::Update() {
    if (_pointer.Release()) return;
    // Stuck, not busy: the wait counts from the last press.
    if (++_frames - _lastPress > HOME_WAIT_FRAMES) {
        GameObject* popup = OpenPopup();
        LogError("the bot found no way from the home screen into a level (popup: {}, hearts: {})",
                 popup ? popup->Name() : "none", CommonData::Heart());
        ++CurrentRun().lost;
        Engine::Current().Quit();
        return;
    }
    if (_frames < HOME_SETTLE_FRAMES || _frames < _nextPress) return;
    GameObject* popup = OpenPopup();
    GameObject* scope = popup;
    const char* wanted = nullptr;
    auto* gallery = Engine::Current().FindFirstObjectOfType<GalleryView>();
    // Finding the view is not enough, as it has to be active in the hierarchy to count as open.
    const bool inGallery = gallery && gallery->GetGameObject().ActiveInHierarchy();
    if (inGallery) {
        // It turns one page with the next button, then closes the book.
        if (!gallery->Interactable) return;
        scope = &gallery->GetGameObject();
        wanted = gallery->CurrentPage() == 0 ? "Next" : "Close";
        // Marked done before Close is pressed, so HomeAnswer does not offer Gallery again. Pages
        // are counted from 0 and printed from 1: a CurrentPage of 2 is logged as pages 3 and 4.
        if (gallery->CurrentPage() > 0 && !CurrentRun().galleryDone) {
            fmt::print("gallery: turned to pages {} and {}\n", gallery->CurrentPage() + 1,
                       gallery->CurrentPage() + 2);
            CurrentRun().galleryDone = true;
        }
    } else if (popup) {
        const auto* group = popup->GetComponent<CanvasGroup>();
        // A popup that is still partly transparent is left for a later frame; one without a
        // CanvasGroup is answered at once.
        if (group && group->Alpha() < 1) return;
        wanted = PopupAnswer(*popup);
    } else if (auto* home = Engine::Current().FindFirstObjectOfType<HomeController>()) {
        scope = &home->GetGameObject();
        wanted = HomeAnswer(*scope);
    }
    if (!wanted) return;
    // Makes the comparisons below go by the letters; two const char* would be compared by address.
    const std::string_view choice = wanted;
    if (CurrentRun().tour != TourStep::Done && !inGallery &&
        (choice == "Play" || choice == "Close")) {
        // A step that acted uses up this turn. The wait is set here as well as in Press, because
        // typing the name and leaving the saved profile involve no press.
        if (Tour(popup)) {
            _nextPress = _frames + HOME_PRESS_FRAMES;
            return;
        }
        // While the tour waits, its own popups must stay open, so the Close chosen for them is
        // dropped. Elsewhere the choice goes through: an unrelated popup is closed, and Play is
        // pressed if the tour finds no button to begin with.
        const std::string_view open = popup ? std::string_view(popup->Name()) : std::string_view();
        if (open == "OutfitPopup(Clone)" || open == "Profile(Clone)" || open == "Avatar(Clone)")
            return;
    }
    GameButton* button = scope ? FindButton(*scope, wanted) : nullptr;
    // No timer changes here, so the search is repeated on the next frame until the button is ready
    // or HOME_WAIT_FRAMES runs out.
    if (!button || !button->IsInteractable()) return;
    if (choice == "Claim") _claimPressed = true;
    Press(button->GetGameObject(), wanted);
}

// Puts the pointer down and leaves it down for Update to lift. A target without a screen position
// gets no press, and both timers then stay as they were.
void AutoplayHome::Press(GameObject& target, const char* what) {
    const auto at = ScreenCentre(target);
    if (!at) return;
    fmt::print("home: pressed {}\n", what);
    std::fflush(stdout);
    _pointer.PressAt(*at);
    _nextPress = _frames + HOME_PRESS_FRAMES;
    _lastPress = _frames;
}

// Handles one step a call. A case checks that the popup it needs is open, acts, and moves the step
// on; where it returns null with the step unchanged, a later Update tries the same step again.
const char* AutoplayHome::Tour(GameObject* popup) {
    TourStep& tour = CurrentRun().tour;
    auto next = [&tour](TourStep step) {
        // Follows the numeric order of the enum, as from Outfits (0) to HatTab (1). A step added
        // to TourStep is therefore played at the place where it is declared, and Done has to stay
        // last.
        tour = static_cast<TourStep>(static_cast<int>(step) + 1);
    };
    auto press = [&](GameObject* scope, std::string_view name, const char* what) -> const char* {
        GameButton* button = scope ? FindButton(*scope, name) : nullptr;
        if (!button || !button->IsInteractable()) return nullptr;
        Press(button->GetGameObject(), what);
        next(tour);
        return what;
    };
    auto* home = Engine::Current().FindFirstObjectOfType<HomeController>();
    GameObject* homeObject = home ? &home->GetGameObject() : nullptr;
    const std::string_view open = popup ? std::string_view(popup->Name()) : std::string_view();
    switch (tour) {
        case TourStep::Outfits:
            return open.empty() ? press(homeObject, "Outfit", "Outfit") : nullptr;
        case TourStep::HatTab:
            return open == "OutfitPopup(Clone)" ? press(popup, "Hat", "the Hat tab") : nullptr;
        case TourStep::Hat: {
            auto* outfits = popup ? popup->GetComponent<OutfitPopup>() : nullptr;
            if (!outfits) return nullptr;
            for (const Ref<OutfitOption>& option : outfits->Options())
                if (option && !option->IsLocked() && !option->IsHighlighted()) {
                    Press(option->GetGameObject(), "an owned hat");
                    next(tour);
                    return "an owned hat";
                }
            // With no hat to pick, the step is passed over without a press. The popup is still
            // open, so the next Update goes on to CloseOutfits.
            next(tour);
            return nullptr;
        }
        case TourStep::CloseOutfits:
            return open == "OutfitPopup(Clone)" ? press(popup, "Close", "Close") : nullptr;
        case TourStep::Profile:
            return open.empty() ? press(homeObject, "Profile", "Profile") : nullptr;
        case TourStep::Avatar:
            return open == "Profile(Clone)" ? press(popup, "Avatar", "the avatar") : nullptr;
        case TourStep::Pick: {
            auto* avatars = popup ? popup->GetComponent<AvatarPopup>() : nullptr;
            if (!avatars || avatars->AvatarOptions().size() < 2) return nullptr;
            // The avatar's id serves as an index and wraps at the end: with 6 avatars and id 5, (5
            // + 1) % 6 picks 0. With a single avatar this would pick the current one again, hence
            // the size test above.
            const size_t pick = static_cast<size_t>(avatars->CurrentAvatarId() + 1) %
                                avatars->AvatarOptions().size();
            AvatarOption* option = avatars->AvatarOptions()[pick].Get();
            if (!option) return nullptr;
            Press(option->GetGameObject(), "another avatar");
            next(tour);
            return "another avatar";
        }
        case TourStep::Name: {
            auto* avatars = popup ? popup->GetComponent<AvatarPopup>() : nullptr;
            InputField* field = avatars ? avatars->UsernameField() : nullptr;
            if (!field) return nullptr;
            Press(field->GetGameObject(), "the name field");
            next(tour);
            return "the name field";
        }
        case TourStep::Type: {
            auto* avatars = popup ? popup->GetComponent<AvatarPopup>() : nullptr;
            InputField* field = avatars ? avatars->UsernameField() : nullptr;
            // The press of the step before has to give the field focus first, so the step waits
            // here until it has.
            if (!field || !field->IsFocused()) return nullptr;
            // As a player clears the field before typing.
            field->SetText("");
            Input::InjectText(BOT_NAME);
            fmt::print("home: typed the name {}\n", BOT_NAME);
            next(tour);
            return "a name";
        }
        case TourStep::Save:
            return open == "Avatar(Clone)" ? press(popup, "Save", "Save") : nullptr;
        case TourStep::Close:
            // Save closes the popup itself: the tour waits until it is gone.
            if (open == "Avatar(Clone)") return nullptr;
            fmt::print("home: the profile saved and closed\n");
            next(tour);
            return "the saved profile";
        case TourStep::Done:
            break;
    }
    return nullptr;
}

}  // namespace app
