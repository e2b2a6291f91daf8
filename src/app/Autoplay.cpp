/*
 * Plays the game the way a finger would, by injecting pointer and text input, and judges the run
 * by the levels won and lost. In a level, a spawned stage is turned into a plan by the solver;
 * once the board is at rest, the frame update takes the next action from that plan, turns it into
 * a gesture and feeds it out one step per frame. Popups and tutorials are answered by finding a
 * named button and pressing it, with the release one frame later. On the home screen a second
 * component picks one button at a time until a level opens. Options, tallies and tour progress are
 * file-scope globals, since each scene gets new components. EnableAutoplay has to come before
 * PrepareAutoplay, which settles the level range that the controller and the exit code read.
 */
#include "app/Autoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "core/EventManager.h"
#include "game/board/DragItemController.h"
#include "game/board/ItemController.h"
#include "game/board/StageCatalog.h"
#include "game/board/StageManager.h"
#include "game/board/TrayController.h"
#include "game/cosmetics/AvatarPopup.h"
#include "game/cosmetics/GalleryView.h"
#include "game/cosmetics/OutfitPopup.h"
#include "game/progression/CommonData.h"
#include "game/progression/DailyPopup.h"
#include "game/progression/DailyRewardClock.h"
#include "game/progression/DailyTaskData.h"
#include "game/progression/DailyTaskManager.h"
#include "game/progression/TaskDataSO.h"
#include "game/progression/UserData.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/popup/Popup.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "game/stage/MaskInvertManager.h"
#include "game/stage/ShipperController.h"
#include "game/stage/ShipperManager.h"
#include "game/stage/TutorialPopup.h"
#include "levels/rules/BoardRules.h"
#include "levels/rules/OrderFirst.h"
#include "levels/rules/StageSolver.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameplayScene.h"
#include "services/HV_Data.h"
#include "services/RemoteConfigService.h"

using namespace engine;

namespace app {
namespace {

// EnableAutoplay fills this in, and PrepareAutoplay may then rewrite first and last from the
// profile or the level catalogue.
AutoplayOptions g_options;
bool g_enabled = false;
// Keeps PrepareAutoplay to one pass per run. Every gameplay scene calls it again from Awake, and a
// second pass would replace the store and set the level back in mid-run.
bool g_prepared = false;
// Both tallies feed the exit code. A wait that runs out also counts as a loss, even when no level
// was on the board.
int g_won = 0;
int g_lost = 0;
// The next level the bot expects to play; a spawn beyond it means levels were skipped.
int g_nextLevel = 1;
// Whether the bot has opened the finished calendar this run.
bool g_sawCalendarEnd = false;

// Frames the finger takes from the skewer to its target, like a quick swipe.
constexpr int CARRY_FRAMES = 14;
// Frames the finger may wait over the target for the skewer to catch up.
constexpr int MAX_HOLD_FRAMES = 120;
// World distance between skewer and target below which RunGesture lets go.
constexpr float ARRIVED = 0.03f;
// A board at rest this many frames in a row is ready for the next move.
constexpr int QUIET_FRAMES = 3;
// Settled frames after the plan ran out before the level counts as lost.
constexpr int NO_WIN_FRAMES = 180;
// Comes to 72,000 frames, twenty minutes at 60 frames a second. Frames spent on an outcome or a
// popup are not counted.
constexpr int LEVEL_FRAME_LIMIT = 60 * 60 * 20;
// Frames to wait for a stage to come up (the game shows the next one a second after a win).
constexpr int STAGE_WAIT_FRAMES = 60 * 10;
constexpr Vec3 LIFT{0, 0.5f, 0};
// Added to a tray's position for a tap, both to open a lid and to pick a tray for the sweep.
constexpr Vec3 LID_TAP{0, 0.3f, 0};
// Radius of the circle that must touch no tray before a skewer is dropped there.
constexpr float CLEARANCE = 0.6f;
// Names the remote value and also the integer that PrepareAutoplay writes into the fresh store.
constexpr const char* STAGE_LIST_SWITCH = "stage_ta";
// Frames a popup's entrance is given before the bot reads its buttons.
constexpr int POPUP_SETTLE_FRAMES = 30;
// Every this many levels won the bot goes home from the win popup and comes back with Play.
constexpr int HOME_EVERY = 5;
// Frames the home screen is given to come up, and then to lead into a level.
constexpr int HOME_SETTLE_FRAMES = 40;
// Gap between one press on the home screen and the next, so that a popup has time to open or
// close.
constexpr int HOME_PRESS_FRAMES = 90;
// Counted from the last press rather than from the scene's start, so a long tour does not use it
// up.
constexpr int HOME_WAIT_FRAMES = 60 * 20;
constexpr int DAILY_GIFTS = 14;
// Once a run the bot looks through the gallery from the home screen.
bool g_galleryDone = false;
// The name the bot gives its player, in letters of two scripts and an emoji.
constexpr const char* BOT_NAME = "Bot Кук \xF0\x9F\x8D\xA2";
// How far the home tour has come: one step per press, once a run.
enum class TourStep {
    // The order here is the order of the tour: Tour moves on by adding one to the value, so a new
    // step belongs at the place where it is to happen.
    Outfits,
    HatTab,
    Hat,
    CloseOutfits,
    Profile,
    Avatar,
    Pick,
    Name,
    Type,
    Save,
    Close,
    Done
};
// Kept outside the component, so a tour broken off by a level goes on at the same step on the next
// visit home.
TourStep g_tour = TourStep::Outfits;
// Frames a booster pressed in its tutorial is given to finish what it does to the board.
constexpr int BOOSTER_SETTLE_FRAMES = 90;

// The button the bot presses on each popup, by the popup's object name.
struct PopupAnswer {
    // Compared whole with the object's name, so the "(Clone)" ending has to be there.
    std::string_view popup;
    std::string_view button;
};
// A popup may list several, in order: the first one shown and pressable is pressed.
constexpr std::array<PopupAnswer, 5> POPUP_ANSWERS{{{"Win(Clone)", "Next"},
                                                    {"AddTime(Clone)", "AddTimeAds"},
                                                    {"Lose(Clone)", "Restart"},
                                                    {"Chest(Clone)", "Open"},
                                                    {"Chest(Clone)", "Claim"}}};

// Shown, and done growing in: a button still popping in is not pressed yet.
bool DoneGrowing(const GameButton& button, const GameObject& popup) {
    // Checks the button and every parent below the popup, since a shrunken panel also shrinks a
    // button whose own scale is 1. The popup's own scale is left out.
    for (const Transform* t = &button.GetTransform(); t && t != &popup.GetTransform();
         t = t->Parent())
        if (t->LocalScale().x < 0.999f) return false;
    return true;
}

GameButton* FindButton(GameObject& popup, std::string_view name) {
    // The first match wins when several buttons share a name; null when there is none.
    for (GameButton* button : popup.GetComponentsInChildren<GameButton>())
        if (button->GetGameObject().Name() == name) return button;
    return nullptr;
}

// The screen point at the centre of a UI element.
std::optional<Vec2> ScreenCentre(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    // An object without a RectTransform or outside a canvas has no screen point, and the callers
    // then press nothing.
    Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) return std::nullopt;
    return canvas->RootCanvas().CanvasToScreen(rect->CanvasRect().Center());
}

StageManager* Stage() {
    return StageManager::Instance();
}

Vec2 Screen(Vec3 world) {
    const Camera* cam = Camera::Main();
    // With no main camera the world coordinates pass through unchanged.
    const Vec3 p = cam ? cam->WorldToScreenPoint(world) : world;
    return {p.x, p.y};
}

}  // namespace

void EnableAutoplay(AutoplayOptions options) {
    g_options = options;
    g_enabled = true;
    // Cleared so that the next PrepareAutoplay works out the range for these options.
    g_prepared = false;
    g_won = g_lost = 0;
    g_nextLevel = options.first;
    g_sawCalendarEnd = false;
}

bool EnableAutoplay(const std::string& levels, int level) {
    AutoplayOptions options;
    // The level matters only when the list is empty; a list overwrites first below. Levels count
    // from 1 here.
    options.first = std::max(level, 1);
    if (!levels.empty()) {
        int first = 0, last = 0;
        char dash = 0, rest = 0;
        // The fourth conversion is there to catch trailing text. "5" reads one value and "3-7"
        // reads three, while "3-" reads two and "3-7x" reads four, so both of those are refused.
        const int read = std::sscanf(levels.c_str(), "%d%c%d%c", &first, &dash, &last, &rest);
        const bool single = read == 1;
        const bool range = read == 3 && dash == '-';
        // A single number leaves last at 0, so the order of the two is checked only for a range:
        // "7-3" is refused.
        if ((!single && !range) || first < 1 || (range && last < first)) {
            LogError("--levels wants A-B with 1 <= A <= B, not \"{}\"", levels);
            return false;
        }
        options.first = first;
        options.last = single ? first : last;
    }
    EnableAutoplay(options);
    return true;
}

bool AutoplayEnabled() {
    return g_enabled;
}

int AutoplayExitCode() {
    // Levels 3 to 7 need exactly five wins and no loss. An empty range gives 1 as well, so a run
    // that had nothing to play does not pass.
    const int wanted = g_options.last - g_options.first + 1;
    return wanted > 0 && g_won == wanted && g_lost == 0 ? 0 : 1;
}

void PrepareAutoplay() {
    if (!g_enabled || g_prepared) return;
    g_prepared = true;
    if (g_options.onProfile) {
        // The profile counts levels from zero and the bot from one, hence the added 1.
        g_options.first = g_nextLevel = UserData::CurrentLevel() + 1;
        // One below the largest int, because OnSpawnStage computes last + 1 and that must not
        // overflow.
        g_options.last = std::numeric_limits<int>::max() - 1;
    } else if (g_options.keptProfile) {
        // First and last are the same, so a kept profile plays one level per run.
        g_options.first = g_options.last = g_nextLevel = UserData::CurrentLevel() + 1;
    } else {
        // The list follows the remote switch as the server gives it now, so a run can choose it.
        auto& remote = HalvaneSDK::RemoteConfig();
        // Read before the store is replaced and written into the new one afterwards, so the switch
        // outlives the swap. When the fetch fails, the value the game already holds is used.
        const bool stageTa = remote.FetchAndActivate()
                                 ? remote.GetBool(STAGE_LIST_SWITCH)
                                 : HalvaneSDK::HV_Data::GetBoolData(STAGE_LIST_SWITCH);
        SetStore(nullptr);
        Store().SetInt(STAGE_LIST_SWITCH, stageTa ? 1 : 0);
        // Stored from zero: a run that starts at level 5 stores 4.
        UserData::SetCurrentLevel(std::max(g_options.first, 1) - 1);
    }
    // Zero or less means no end was given, so the run goes on to the last level of the catalogue.
    // Without a catalogue the range stays empty and Start quits.
    if (g_options.last <= 0)
        if (StageCatalog* levels = scenes::GameplayLevels()) g_options.last = levels->Count();
}

void AutoplayController::Awake() {
    // Comes before the subscriptions, so the range is settled by the time a spawn is handled.
    PrepareAutoplay();
    EventManager::OnSpawnStage.Add({this, &AutoplayController::OnSpawnStage});
    EventManager::OnWinLose.Add({this, &AutoplayController::OnWinLose});
}

void AutoplayController::Start() {
    // An empty range, such as a start at level 200 in a catalogue of 150, leaves nothing to play,
    // and the exit code is then 1.
    if (g_options.last < g_options.first) Engine::Current().Quit();
}

void AutoplayController::OnDestroy() {
    // The events are static and hold a pointer to this object, so both entries have to go before
    // it does.
    EventManager::OnSpawnStage.Remove({this, &AutoplayController::OnSpawnStage});
    EventManager::OnWinLose.Remove({this, &AutoplayController::OnWinLose});
}

// The slots of every tray by level item id, for the log.
std::string AutoplayController::BoardText() const {
    // Empty slots are written as "_", so a tray with items 12 and 7 around a gap reads " [ 12 _ 7
    // ]".
    std::string text;
    for (const auto& tray : Stage()->Trays()) {
        if (!tray) continue;
        text += " [";
        for (const ItemController* item : tray->GetItemOnTray(true))
            text += item ? fmt::format(" {}", Stage()->GetRawId(item->ID())) : " _";
        text += " ]";
    }
    return text;
}

int AutoplayController::LevelNumber() const {
    return UserData::CurrentLevel() + 1;
}

// ---- Levels

void AutoplayController::OnSpawnStage() {
    // A lost stage is replayed by the game; the bot moves on instead.
    if (_skipReplay) {
        // Cleared before NextLevel, so the spawn that follows is planned instead of being skipped
        // in its turn.
        _skipReplay = false;
        NextLevel();
        return;
    }
    _level = LevelNumber();
    // If level 4 was expected and 7 spawns, levels 4, 5 and 6 are reported. The bound keeps levels
    // past the end of the range out of the report.
    for (; g_nextLevel < std::min(_level, g_options.last + 1); ++g_nextLevel)
        fmt::print("level {} skipped\n", g_nextLevel);
    g_nextLevel = _level + 1;
    if (_level > g_options.last) {
        Engine::Current().Quit();
        return;
    }
    _levelFrames = 0;
    _waitFrames = 0;
    _quietFrames = 0;
    // Set before Plan, because a failed plan calls Finish, which returns at once while the phase
    // still reads Outcome from the level before; the loss would then go uncounted.
    _phase = Phase::Settle;
    Plan();
}

void AutoplayController::Plan() {
    // The old plan goes first, so no move of the previous level is left to play if planning fails.
    _plan.clear();
    _next = 0;
    const StageDataSO* stage = Stage() ? Stage()->StageData() : nullptr;
    if (!stage) {
        LogError("level {}: no stage", _level);
        Finish(false);
        return;
    }
    PlanFrom(stage->Config, "");
}

// The bot opens an advert lid only when there is no way through with every lid shut.
bool AutoplayController::PlanFrom(const StageDataConfig& config, std::string_view board) {
    // Turns a level description into a layout, solves it, and replaces the layout, plan and model
    // state together. They have to match, since the kinds and trays in an action are indices into
    // this layout. On failure the level is already finished as lost, and the caller has only to
    // stop.
    auto layout = BoardLayout::FromStage(config);
    if (!layout) {
        LogError("level {}: the board{} reads as no level: {}", _level, board, layout.Error());
        Finish(false);
        return false;
    }
    _layout = std::move(layout).Value();
    const auto plans = StageSolver::SolvePreferringShutLids(*_layout);
    const auto& result = plans.Preferred();
    // Every outcome but Winnable counts as a loss, whatever kept the solver from a plan.
    if (result.Outcome != StageSolver::Status::Winnable) {
        LogError("level {}: the solver finds no plan from the board{}", _level, board);
        Finish(false);
        return false;
    }
    _plan = result.Plan;
    _next = 0;
    // A model of the board that Update moves on with each action; ServeCustomer plans from it
    // instead of reading the trays again.
    _state = BoardState::Initial(*_layout);
    // Forgotten here so that, after a new plan, the customer now waiting is considered again.
    _servedShipper.Reset();
    return true;
}

void AutoplayController::ServeCustomer() {
    const ShipperManager* shippers = ShipperManager::Instance();
    ShipperController* shipper = shippers ? shippers->CurrentShipper() : nullptr;
    if (!shipper || shipper == _servedShipper.Get() || !_layout || !_state) return;
    // Noted before the search, so a customer who cannot be served first costs one search and not
    // one before every move.
    _servedShipper = shipper;
    std::vector<int> order;
    // The customer asks in the game's kinds, while the planner wants the layout's. The item id
    // links them: a kind whose id is 14 becomes the index k for which KindId(k) is 14. A kind the
    // layout lacks is dropped.
    for (int kind : shipper->OpenItems()) {
        const int raw = Stage()->GetRawId(kind);
        for (int k = 0; k < _layout->KindCount(); ++k)
            if (_layout->KindId(k) == raw) order.push_back(k);
    }
    if (order.empty()) return;
    // The plan to the win after the order is searched as the level's own plan was.
    StageSolver::Options options;
    // Lids may be opened on the way only if the moves still to play already open one, which keeps
    // the preference for shut lids.
    options.AllowLids =
        std::any_of(_plan.begin() + static_cast<std::ptrdiff_t>(_next), _plan.end(),
                    [](const BoardAction& a) { return a.Type == BoardAction::Kind::OpenLid; });
    auto plan = OrderFirst::Plan(*_layout, *_state, order, options);
    if (!plan) {
        Log("level {}: no plan serves the customer first; the bot keeps its plan", _level);
        return;
    }
    fmt::print("level {}: serving a customer first\n", _level);
    std::fflush(stdout);
    // The model state stays as it is: no action has been taken, and the new plan starts from that
    // same state.
    _plan = std::move(*plan);
    _next = 0;
}

void AutoplayController::OnWinLose(bool won) {
    // The level is already settled or its popup is being answered, so a second event must not
    // restart the wait.
    if (_phase == Phase::Outcome || _phase == Phase::Popup) return;
    if (won) {
        // Only a win is counted here. After a loss the AddTime popup may still bring the level
        // back, so the loss is counted when AnswerPopup presses Restart.
        Finish(true);
        // A sitting on a kept profile ends at home, through the win popup's Home.
        if (_level >= g_options.last && !g_options.keptProfile) return;
    }
    _phase = Phase::Popup;
    _popupFrames = 0;
    _waitFrames = 0;
    _pressing = false;
    _answered = false;
}

void AutoplayController::AnswerPopup() {
    // The release goes out one frame after the press, at the same point, so the button sees a
    // whole click. Only then may a missing popup be taken as answered.
    if (_pressing) {
        Input::InjectPointerUp(_pressAt);
        _pressing = false;
        _answered = true;
        _popupFrames = 0;
        return;
    }
    UIManager* ui = UIManager::Instance();
    GameObject* popup = ui ? ui->GetCurrentPopup() : nullptr;
    if (!popup) {
        // A pressed popup has gone: back to the board, or on to the next stage.
        if (_answered && Stage() && Stage()->State() == Configs::GameState::PLAYING)
            _phase = Phase::Settle;
        return;
    }
    const auto* group = popup->GetComponent<CanvasGroup>();
    // The counter stands last in the test, so it advances only in frames where the popup is
    // neither hiding nor fading; the thirtieth such frame gets through.
    const auto* base = popup->GetComponent<Popup>();
    if ((base && base->IsHiding()) || (group && group->Alpha() < 1) ||
        ++_popupFrames < POPUP_SETTLE_FRAMES)
        return;
    bool known = false;
    // Taken by value, since the button wanted on the win popup may be changed for this pass.
    for (PopupAnswer answer : POPUP_ANSWERS) {
        if (popup->Name() != answer.popup) continue;
        known = true;
        const bool sittingOver = g_options.keptProfile && _level >= g_options.last;
        // Levels 5, 10, 15 and so on go home, and so does the last level of a sitting on a kept
        // profile.
        if (answer.popup == "Win(Clone)" && (_level % HOME_EVERY == 0 || sittingOver))
            answer.button = "Home";
        GameButton* button = FindButton(*popup, answer.button);
        const auto at = button ? ScreenCentre(button->GetGameObject()) : std::nullopt;
        // Moving on to the next entry is what leads from Open to Claim on the chest: while one of
        // them cannot be pressed, the other is tried.
        if (!at || !button->IsInteractable() || !DoneGrowing(*button, *popup)) continue;
        fmt::print("level {}: pressed {} on {}\n", _level, answer.button, answer.popup);
        std::fflush(stdout);
        // Restart makes the game bring back the same stage. The loss is counted now and the coming
        // spawn is marked to be passed over. Finish leaves the phase at Outcome, so it is set back
        // to Popup; otherwise AnswerPopup would not run next frame to release the press.
        if (answer.button == "Restart") {
            Finish(false);
            _skipReplay = true;
            _phase = Phase::Popup;
        }
        Input::InjectPointerDown(*at);
        _pressAt = *at;
        _pressing = true;
        return;
    }
    // An unknown popup is left open. If it stays, the wait limit in Update ends the run.
    if (!known) LogError("level {}: the bot has no answer for {}", _level, popup->Name());
    // A button still to come gets the same settling time once it is there.
    _popupFrames = 0;
}

void AutoplayController::Finish(bool won) {
    // Lets a level be counted once, whichever of the several callers gets here first.
    if (_phase == Phase::Outcome) return;
    _phase = Phase::Outcome;
    if (won) {
        ++g_won;
        fmt::print("level {} won in {} moves\n", _level, Stage() ? Stage()->StepCount() : 0);
    } else {
        ++g_lost;
        fmt::print("level {} lost\n", _level);
    }
    std::fflush(stdout);
    if (_level >= g_options.last) {
        // A win on a kept profile does not quit here, because the sitting ends from the home
        // screen.
        if (!(won && g_options.keptProfile)) Engine::Current().Quit();
        return;
    }
    // When the game itself has ended the stage, its popups lead on to the next one. When the bot
    // gave up, for want of a plan or of time, the stage is still running and the bot has to load
    // the next level itself.
    const bool decidedByGame = Stage() && Stage()->State() == Configs::GameState::OVER;
    if (!decidedByGame) NextLevel();
}

void AutoplayController::NextLevel() {
    // The bot's number counts from one and the stored one from zero, so storing it unchanged moves
    // on by one: after level 4 the store holds 4, which is level 5.
    UserData::SetCurrentLevel(_level);
    if (Stage()) Stage()->LoadLevel();
}

// ---- Moves

void AutoplayController::Update() {
    const bool waiting =
        _phase == Phase::WaitStage || _phase == Phase::Outcome || _phase == Phase::Popup;
    // Ten seconds at 60 frames a second. The added loss makes the exit code 1.
    if (waiting && ++_waitFrames > STAGE_WAIT_FRAMES) {
        LogError("no level to play came up");
        ++g_lost;
        Engine::Current().Quit();
        return;
    }
    if (_phase == Phase::Popup) {
        AnswerPopup();
        return;
    }
    if (waiting) return;
    if (++_levelFrames > LEVEL_FRAME_LIMIT) {
        LogError("level {}: out of time for the bot", _level);
        Finish(false);
        return;
    }
    // Handled ahead of the checks for rest, since a board with a skewer in the air does not count
    // as settled and the gesture would never end.
    if (_phase == Phase::Gesture) {
        RunGesture();
        return;
    }
    if (AnswerTutorial()) return;
    if (!Settled()) {
        _quietFrames = 0;
        return;
    }
    // The frames have to be consecutive: any unsettled frame sets the count back to 0, so a short
    // pause between two animations does not pass for rest.
    if (++_quietFrames < QUIET_FRAMES) return;
    if (_replan) {
        // A booster's flights, regroup and merges play out before the board is read.
        if (++_replanFrames < BOOSTER_SETTLE_FRAMES) return;
        _replan = false;
        _replanFrames = 0;
        ReplanFromBoard();
        // A failed new plan has finished the level, so there is no move to make.
        if (_phase != Phase::Settle) return;
    }
    // Comes before the plan is looked at, because it may replace the plan and set the next move
    // back to its start.
    ServeCustomer();
    if (_next >= _plan.size()) {
        // The last move may still be merging, so the win is given 180 quiet frames to arrive
        // before the level is given up.
        if (_quietFrames <= NO_WIN_FRAMES) return;
        LogError("level {}: the plan ran out before the win {}", _level, BoardText());
        Finish(false);
        return;
    }
    const BoardAction action = _plan[_next++];
    // The board no longer matches the plan: a skewer, a free slot or a lid that the move needs is
    // not there.
    if (!StartAction(action)) {
        LogError("level {}: move {} cannot be made on the board {}", _level, _next, BoardText());
        Finish(false);
        return;
    }
    // The model moves on as the gesture starts. It is not read until the board is at rest again,
    // when the move has been played out.
    if (_state) _state = BoardRules(*_layout).Apply(*_state, action);
    _phase = Phase::Gesture;
}

bool AutoplayController::Settled() const {
    const StageManager* stage = Stage();
    if (!stage || stage->State() != Configs::GameState::PLAYING) return false;
    // A skewer in hand, a tray still growing in, or an item that refuses dragging each mean the
    // board is still changing.
    if (const auto* drag = DragItemController::Instance(); drag && drag->IsDrag()) return false;
    for (const auto& tray : stage->Trays()) {
        if (!tray) continue;
        if (tray->GetTransform().LocalScale().x < 0.999f) return false;
        for (const ItemController* item : tray->GetItemOnTray(false))
            if (item->BlockDrag()) return false;
    }
    return true;
}

bool AutoplayController::StartAction(const BoardAction& action) {
    Log("level {} move {}: {} {}", _level, _next, action.Describe(*_layout), BoardText());
    const auto& trays = Stage()->Trays();
    // Gives null for an index outside the list as well as for a tray that has gone, so the cases
    // below need one check.
    auto trayAt = [&](int index) -> TrayController* {
        return index >= 0 && index < static_cast<int>(trays.size()) ? trays[index].Get() : nullptr;
    };
    TrayController* from = trayAt(action.From);
    switch (action.Type) {
        case BoardAction::Kind::Move: {
            TrayController* to = trayAt(action.To);
            // The action names a layout kind; it goes through the item id to the game's own kind,
            // the reverse of the way ServeCustomer takes.
            const int kind = Stage()->ItemMix().at(_layout->KindId(action.Skewer));
            ItemController* item = from ? FindSkewer(*from, kind) : nullptr;
            const auto slot = to ? FreeSlot(*to) : std::nullopt;
            if (!item || !slot) return false;
            Carry(item, *slot);
            return true;
        }
        // Drops the skewer where it was picked up. The lift in Carry gives the drag its travel.
        case BoardAction::Kind::Redrop: {
            const int kind = Stage()->ItemMix().at(_layout->KindId(action.Skewer));
            ItemController* item = from ? FindSkewer(*from, kind) : nullptr;
            if (!item) return false;
            Carry(item, item->GetTransform().Position());
            return true;
        }
        // Takes the first skewer on a tray without an advert lid and lets go of it clear of the
        // trays. Without such a point, or with no skewer to take, the action fails.
        case BoardAction::Kind::Release: {
            const auto point = OffBoardPoint();
            for (const auto& tray : trays) {
                if (!tray || tray->IsBlockAds() || !point) continue;
                for (ItemController* item : tray->GetItemOnTray(false)) {
                    Carry(item, *point);
                    return true;
                }
            }
            return false;
        }
        case BoardAction::Kind::OpenLid:
            if (!from || !from->IsBlockAds()) return false;
            Tap(from->GetTransform().Position() + LID_TAP);
            return true;
    }
    return false;
}

ItemController* AutoplayController::FindSkewer(TrayController& tray, int kind) const {
    // Skewers of one kind are interchangeable to the plan, so the first that can be dragged will
    // do.
    for (ItemController* item : tray.GetItemOnTray(false))
        if (item->ID() == kind && !item->BlockDrag()) return item;
    return nullptr;
}

std::optional<Vec3> AutoplayController::FreeSlot(TrayController& tray) const {
    const auto items = tray.GetItemOnTray(true);
    const auto points = tray.SkewerTrayPoints();
    // Items and points run in parallel, slot by slot; the loop stops at the shorter list, and a
    // slot without a point is passed over.
    for (size_t i = 0; i < items.size() && i < points.size(); ++i)
        if (!items[i] && points[i]) return points[i]->GetTransform().Position();
    return std::nullopt;
}

std::optional<Vec3> AutoplayController::OffBoardPoint() const {
    const Vec3 merge = Stage()->MergePoint();
    // With the merge point at (0, 4) the places tried are (0, 4), (-2.5, 4), (2.5, 4) and (0, -4),
    // in that order.
    const std::array<Vec3, 4> candidates{merge, merge + Vec3{-2.5f, 0, 0}, merge + Vec3{2.5f, 0, 0},
                                         Vec3{0, -merge.y, 0}};
    // Room for one hit is enough, since only the difference between none and some matters.
    std::array<Collider2D*, 1> hits{};
    for (const Vec3& point : candidates)
        if (Physics2D::OverlapCircleNonAlloc(point.XY(), CLEARANCE, hits,
                                             Layers::GetMask({"Tray"})) == 0)
            return point;
    return std::nullopt;
}

// ---- Tutorials

bool AutoplayController::PressAt(const GameObject& object, const std::string& what) {
    const auto at = ScreenCentre(object);
    if (!at) return false;
    fmt::print("level {}: pressed {}\n", _level, what);
    std::fflush(stdout);
    // Sends the press only; AnswerTutorial sends the release on its next call.
    Input::InjectPointerDown(*at);
    _pressAt = *at;
    _pressing = true;
    return true;
}

bool AutoplayController::AnswerTutorial() {
    // A true result means this frame is used up, and Update then makes no move. The release comes
    // first, before a popup or the spotlight can be read again.
    if (_pressing) {
        Input::InjectPointerUp(_pressAt);
        _pressing = false;
        _tutorialFrames = 0;
        return true;
    }
    UIManager* ui = UIManager::Instance();
    if (GameObject* popup = ui ? ui->GetCurrentPopup() : nullptr) {
        // The time reset's clock and the like close themselves; a tutorial's wants its button.
        GameButton* close =
            popup->GetComponent<TutorialPopup>() ? FindButton(*popup, "Close") : nullptr;
        const auto* group = popup->GetComponent<CanvasGroup>();
        if (close && close->IsInteractable() && DoneGrowing(*close, *popup) &&
            !(group && group->Alpha() < 1) && ++_tutorialFrames >= POPUP_SETTLE_FRAMES)
            PressAt(close->GetGameObject(), "Close on " + popup->Name());
        // Any open popup holds the bot back, and the board has to come to rest afresh once it has
        // gone.
        _quietFrames = 0;
        return true;
    }
    auto* drag = DragItemController::Instance();
    if (drag && drag->CheckTrayMode() && !drag->BlockTouch() && Settled()) {
        // The tray sweep armed by its spotlight: the first tray with skewers to sweep.
        for (const auto& tray : Stage()->Trays()) {
            // An empty tray has nothing to sweep, and one waiting to merge is about to change by
            // itself.
            if (!tray || tray->IsMergePending() || tray->GetItemOnTray(false).empty()) continue;
            fmt::print("level {}: picked a tray for the sweep\n", _level);
            Tap(tray->GetTransform().Position() + LID_TAP);
            _phase = Phase::Gesture;
            // The sweep changes the board outside the plan, so the moves left in it no longer fit.
            _replan = true;
            return true;
        }
    }
    const auto* mask = MaskInvertManager::Instance();
    const RectTransform* hand = mask ? mask->Hand() : nullptr;
    if (!hand || !hand->GetGameObject().ActiveInHierarchy()) {
        _tutorialFrames = 0;
        // Without the hand there is nothing to press, but while touch is blocked the frame still
        // counts as used, so no move is started that the board would not take.
        return drag && drag->BlockTouch();
    }
    // The spotlight has closed in: the hand points at the booster's button through its hole.
    _replan = true;
    _quietFrames = 0;
    if (++_tutorialFrames >= POPUP_SETTLE_FRAMES)
        PressAt(hand->GetGameObject(), "the spotlit booster");
    return true;
}

void AutoplayController::ReplanFromBoard() {
    const StageDataSO* stage = Stage() ? Stage()->StageData() : nullptr;
    if (!stage) return;
    // Starts from a copy of the stage's own settings and replaces just the trays, so the solver
    // sees the same level with the board as it stands.
    StageDataConfig config = stage->Config;
    config.TrayData.clear();
    for (const auto& tray : Stage()->Trays()) {
        if (!tray) continue;
        TrayData data = tray->Data();
        // The tray keeps its lock as a kind; the level names it by item id.
        data.BlockSkewerId =
            tray->BlockSkewerId() < 0 ? -1 : Stage()->GetRawId(tray->BlockSkewerId());
        data.IsAds = tray->IsBlockAds();
        // A tray at a row stands as its slots now, then the rows behind; a locked one as it was.
        if (tray->CurrentRow() >= 0) {
            RowSkewerData slots;
            for (const ItemController* item : tray->GetItemOnTray(true))
                slots.SkewerDatas.push_back(
                    {item && !item->IsMerged() ? Stage()->GetRawId(item->ID()) : -1, false});
            // With CurrentRow at 1 and four rows, rows 0 and 1 are removed and the present slots
            // go in front, which leaves the slots, row 2 and row 3.
            data.RowSkewerDatas.erase(data.RowSkewerDatas.begin(),
                                      data.RowSkewerDatas.begin() + tray->CurrentRow() + 1);
            data.RowSkewerDatas.insert(data.RowSkewerDatas.begin(), slots);
        }
        config.TrayData.push_back(std::move(data));
    }
    // PlanFrom has already logged and finished the level when it fails.
    if (!PlanFrom(config, " after the tutorial")) return;
    fmt::print("level {}: planned again from the board\n", _level);
    std::fflush(stdout);
}

// ---- Pointer

void AutoplayController::Carry(ItemController* item, Vec3 to) {
    const Vec3 from = item->GetTransform().Position();
    // The gesture is one press, 7 moves up and 14 across, 22 frames in all. It holds no release:
    // RunGesture sends that once the skewer has reached the target.
    _gesture.clear();
    _gesture.push_back({Step::Kind::Down, from});
    // Lift first, so that a skewer put back where it was still travels.
    const Vec3 lifted = from + LIFT;
    for (int i = 1; i <= CARRY_FRAMES / 2; ++i)
        _gesture.push_back({Step::Kind::Move, Lerp(from, lifted, i / (CARRY_FRAMES / 2.f))});
    for (int i = 1; i <= CARRY_FRAMES; ++i)
        _gesture.push_back(
            {Step::Kind::Move, Lerp(lifted, to, i / static_cast<float>(CARRY_FRAMES))});
    _gestureStep = 0;
    // Also marks the gesture as a carry, which is what makes RunGesture hold at the end.
    _carried = item;
    _carryTarget = to;
    _holdFrames = 0;
}

void AutoplayController::Tap(Vec3 at) {
    _gesture = {{Step::Kind::Down, at}, {Step::Kind::Up, at}};
    _gestureStep = 0;
    // Without a carried item RunGesture ends with the last step instead of waiting over a target.
    _carried.Reset();
}

void AutoplayController::RunGesture() {
    if (_gestureStep < _gesture.size()) {
        const Step& step = _gesture[_gestureStep++];
        // Converted when the step is sent, so the point follows the camera as it stands in that
        // frame.
        const Vec2 at = Screen(step.world);
        if (step.kind == Step::Kind::Down)
            Input::InjectPointerDown(at);
        else if (step.kind == Step::Kind::Move)
            Input::InjectPointerMove(at);
        else
            Input::InjectPointerUp(at);
        if (_gestureStep == _gesture.size() && !_carried) _phase = Phase::Settle;
        return;
    }
    // Hold over the target until the skewer has caught up with the finger, then let go.
    ItemController* item = _carried.Get();
    // A skewer that has gone while the finger waits counts as arrived, as there is nothing left to
    // wait for.
    const bool arrived =
        !item || Vec3::Distance(item->GetTransform().Position(), _carryTarget) < ARRIVED;
    // After 120 frames of holding the finger lets go anyway, wherever the skewer is, so one that
    // lags cannot hang the gesture.
    if (arrived || ++_holdFrames > MAX_HOLD_FRAMES) {
        Input::InjectPointerUp(Screen(_carryTarget));
        _carried.Reset();
        _quietFrames = 0;
        _phase = Phase::Settle;
        return;
    }
    Input::InjectPointerMove(Screen(_carryTarget));
}

// ---- Home

namespace {

bool ShownIn(GameObject& root, std::string_view name) {
    for (const RectTransform* rect : root.GetComponentsInChildren<RectTransform>())
        if (rect->GetGameObject().Name() == name) return true;
    return false;
}

bool GiftDue() {
    return UserData::DailyRewardCount() < DAILY_GIFTS && Utils::CheckValidDailyReward();
}

bool TaskWaiting() {
    return DailyTaskManager::AnyTaskClaimable(TaskDataContainerSO::Shipped());
}

}  // namespace

const char* AutoplayHome::PopupAnswer(GameObject& popup) {
    // Returns the name of the button to press; Update finds and presses it. Unlike in a level, a
    // popup not named here is simply closed.
    if (popup.Name() == "HeartRestore(Clone)") return "AddHeartAds";
    if (popup.Name() == "RewardCollect(Clone)") return "Confirm";
    if (popup.Name() != "Daily(Clone)") return "Close";
    const auto* daily = popup.GetComponent<DailyPopup>();
    const bool gifts = !daily || daily->IsRewardActive();
    // Reported on the next look at the popup instead of at the press, when the counts already
    // include the claim.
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
    // The order here gives the round: claim on the gifts tab, go over to the tasks if one is
    // finished, claim there, return to the gifts, close.
    if (gifts && TaskWaiting()) return "TaskTab";
    // Back to the gifts before closing, so the calendar is where the next opening finds it.
    if (!gifts) return "RewardTab";
    if (ShownIn(popup, "End") && !g_sawCalendarEnd) {
        g_sawCalendarEnd = true;
        fmt::print("home: the calendar shows its end, every daily gift claimed\n");
    }
    return "Close";
}

const char* AutoplayHome::HomeAnswer(GameObject& home) {
    // Today's gift and finished tasks first, through the daily popup, then a look at the book.
    if (GiftDue() || TaskWaiting()) return "Daily";
    if (!g_galleryDone && FindButton(home, "Gallery")) return "Gallery";
    if (!g_options.keptProfile) return "Play";
    // With every gift claimed, the popup is opened once more just to see the end of the calendar.
    if (UserData::DailyRewardCount() >= DAILY_GIFTS && !g_sawCalendarEnd) return "Daily";
    // No level has been decided in this run yet, so the sitting still has its level to play.
    if (g_won + g_lost == 0) return "Play";
    fmt::print("home: the sitting is over\n");
    std::fflush(stdout);
    Engine::Current().Quit();
    return nullptr;
}

void AutoplayHome::Update() {
    if (_pressing) {
        Input::InjectPointerUp(_pressAt);
        _pressing = false;
        return;
    }
    // Stuck, not busy: the wait counts from the last press.
    if (++_frames - _lastPress > HOME_WAIT_FRAMES) {
        UIManager* ui = UIManager::Instance();
        GameObject* popup = ui ? ui->GetCurrentPopup() : nullptr;
        LogError("the bot found no way from the home screen into a level (popup: {}, hearts: {})",
                 popup ? popup->Name() : "none", CommonData::Heart());
        ++g_lost;
        Engine::Current().Quit();
        return;
    }
    if (_frames < HOME_SETTLE_FRAMES || _frames < _nextPress) return;
    UIManager* ui = UIManager::Instance();
    GameObject* popup = ui ? ui->GetCurrentPopup() : nullptr;
    // The object searched for the wanted button: the popup, the gallery or the home screen,
    // whichever is in front.
    GameObject* scope = popup;
    const char* wanted = nullptr;
    auto* gallery = Engine::Current().FindFirstObjectOfType<GalleryView>();
    const bool inGallery = gallery && gallery->GetGameObject().ActiveInHierarchy();
    if (inGallery) {
        // It turns one page with the next button, then closes the book.
        if (!gallery->Interactable) return;
        scope = &gallery->GetGameObject();
        wanted = gallery->CurrentPage() == 0 ? "Next" : "Close";
        if (gallery->CurrentPage() > 0 && !g_galleryDone) {
            fmt::print("gallery: turned to pages {} and {}\n", gallery->CurrentPage() + 1,
                       gallery->CurrentPage() + 2);
            g_galleryDone = true;
        }
    } else if (popup) {
        const auto* group = popup->GetComponent<CanvasGroup>();
        if (group && group->Alpha() < 1) return;
        wanted = PopupAnswer(*popup);
    } else if (auto* home = Engine::Current().FindFirstObjectOfType<HomeController>()) {
        scope = &home->GetGameObject();
        wanted = HomeAnswer(*scope);
    }
    if (!wanted) return;
    const std::string_view choice = wanted;
    // Gifts, tasks and the gallery go first: the tour gets its turn only when the ordinary answer
    // would be Play or Close.
    if (g_tour != TourStep::Done && !inGallery && (choice == "Play" || choice == "Close")) {
        if (Tour(popup)) {
            // Set here too because the typing step makes no press of its own, and Save has to wait
            // until the queued text has reached the field.
            _nextPress = _frames + HOME_PRESS_FRAMES;
            return;
        }
        // A tour step that cannot be taken yet waits while one of the tour's own popups is open;
        // the ordinary Close would shut it before the tour was through.
        const std::string_view open = popup ? std::string_view(popup->Name()) : std::string_view();
        if (open == "OutfitPopup(Clone)" || open == "Profile(Clone)" || open == "Avatar(Clone)")
            return;
    }
    GameButton* button = scope ? FindButton(*scope, wanted) : nullptr;
    if (!button || !button->IsInteractable()) return;
    if (choice == "Claim") _claimPressed = true;
    Press(button->GetGameObject(), wanted);
}

void AutoplayHome::Press(GameObject& target, const char* what) {
    const auto at = ScreenCentre(target);
    // Nothing is recorded without a screen point, so neither the gap nor the stuck wait restarts.
    if (!at) return;
    fmt::print("home: pressed {}\n", what);
    std::fflush(stdout);
    Input::InjectPointerDown(*at);
    _pressAt = *at;
    _pressing = true;
    _nextPress = _frames + HOME_PRESS_FRAMES;
    _lastPress = _frames;
}

const char* AutoplayHome::Tour(GameObject* popup) {
    // Done has no successor; Update stops calling Tour once it is reached.
    auto next = [](TourStep step) { g_tour = static_cast<TourStep>(static_cast<int>(step) + 1); };
    // Moves the tour on only when the button was there and could be pressed; otherwise the step
    // stays and is tried again.
    auto press = [&](GameObject* scope, std::string_view name, const char* what) -> const char* {
        GameButton* button = scope ? FindButton(*scope, name) : nullptr;
        if (!button || !button->IsInteractable()) return nullptr;
        Press(button->GetGameObject(), what);
        next(g_tour);
        return what;
    };
    auto* home = Engine::Current().FindFirstObjectOfType<HomeController>();
    GameObject* homeObject = home ? &home->GetGameObject() : nullptr;
    const std::string_view open = popup ? std::string_view(popup->Name()) : std::string_view();
    switch (g_tour) {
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
                    next(g_tour);
                    return "an owned hat";
                }
            // With no other owned hat to choose the step is passed over, so the tour can go on to
            // close the popup.
            next(g_tour);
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
            // Takes the one after the current avatar and wraps round: with 6 avatars, 2 leads to 3
            // and 5 leads to 0.
            const size_t pick = static_cast<size_t>(avatars->CurrentAvatarId() + 1) %
                                avatars->AvatarOptions().size();
            AvatarOption* option = avatars->AvatarOptions()[pick].Get();
            if (!option) return nullptr;
            Press(option->GetGameObject(), "another avatar");
            next(g_tour);
            return "another avatar";
        }
        case TourStep::Name: {
            auto* avatars = popup ? popup->GetComponent<AvatarPopup>() : nullptr;
            InputField* field = avatars ? avatars->UsernameField() : nullptr;
            if (!field) return nullptr;
            Press(field->GetGameObject(), "the name field");
            next(g_tour);
            return "the name field";
        }
        case TourStep::Type: {
            auto* avatars = popup ? popup->GetComponent<AvatarPopup>() : nullptr;
            InputField* field = avatars ? avatars->UsernameField() : nullptr;
            // The press of the step before has to give the field focus first, as typed text goes
            // to the focused field.
            if (!field || !field->IsFocused()) return nullptr;
            // As a player clears the field before typing.
            field->SetText("");
            Input::InjectText(BOT_NAME);
            fmt::print("home: typed the name {}\n", BOT_NAME);
            next(g_tour);
            return "a name";
        }
        case TourStep::Save:
            return open == "Avatar(Clone)" ? press(popup, "Save", "Save") : nullptr;
        case TourStep::Close:
            return open == "Avatar(Clone)" ? press(popup, "Close", "Close") : nullptr;
        // Popups the tour leaves open are closed by the ordinary answers.
        case TourStep::Done:
            break;
    }
    return nullptr;
}

}  // namespace app
