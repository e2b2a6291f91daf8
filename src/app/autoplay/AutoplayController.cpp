/*
 * Plays levels as a state machine that Update steps once a frame. A spawned stage resets the
 * counters and gets a plan; Update then waits for a still board, starts one move through the
 * pointer, steps that gesture to its end and waits again. The game's win or lose event switches to
 * answering popups, after which play resumes on the same board or moves to another stage. Finish
 * adds the result to the shared run, and the next spawn event starts the cycle again. The phase
 * decides what drives the pointer on a frame, so popups, gestures and new moves stay apart.
 */
#include "app/autoplay/AutoplayController.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/ScreenQuery.h"
#include "core/EventManager.h"
#include "game/board/ItemController.h"
#include "game/board/StageManager.h"
#include "game/board/TrayController.h"
#include "game/progression/UserData.h"
#include "game/shell/GameLayers.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics2D.h"

using namespace engine;

namespace app {
namespace {

// A board at rest this many frames in a row is ready for the next move.
constexpr int QUIET_FRAMES = 3;
// Settled frames after the plan ran out before the level counts as lost.
constexpr int NO_WIN_FRAMES = 180;
// 72000 frames, or 20 minutes at 60 frames a second.
constexpr int LEVEL_FRAME_LIMIT = 60 * 60 * 20;
// Frames to wait for a stage to come up (the game shows the next one a second after a win).
constexpr int STAGE_WAIT_FRAMES = 60 * 10;
// Offset added to a tray's position to get the point tapped for OpenLid.
constexpr Vec3 LID_TAP{0, 0.3f, 0};
// Radius around a drop point that must be free of tray colliders.
constexpr float CLEARANCE = 0.6f;
// Frames a booster pressed in its tutorial is given to finish what it does to the board.
constexpr int BOOSTER_SETTLE_FRAMES = 90;

StageManager* Stage() {
    return StageManager::Instance();
}

}  // namespace

void AutoplayController::Awake() {
    PrepareAutoplay();
    EventManager::OnSpawnStage.Add({this, &AutoplayController::OnSpawnStage});
    EventManager::OnWinLose.Add({this, &AutoplayController::OnWinLose});
}

void AutoplayController::Start() {
    const AutoplayOptions& options = CurrentRun().options;
    // An empty range, such as first 5 and last 4, has nothing to play.
    if (options.last < options.first) Engine::Current().Quit();
}

void AutoplayController::OnDestroy() {
    EventManager::OnSpawnStage.Remove({this, &AutoplayController::OnSpawnStage});
    EventManager::OnWinLose.Remove({this, &AutoplayController::OnWinLose});
}

int AutoplayController::LevelNumber() const {
    // The stored level counts from 0, while the options and printed lines count from 1.
    return UserData::CurrentLevel() + 1;
}

// ---- Levels

void AutoplayController::OnSpawnStage() {
    // A lost stage is replayed by the game; the bot moves on instead.
    if (_skipReplay) {
        // Cleared before moving on, because the stage NextLevel loads raises this event again and
        // must be played.
        _skipReplay = false;
        NextLevel();
        return;
    }
    AutoplayRun& run = CurrentRun();
    _level = LevelNumber();
    // Levels the game jumped over are counted once each: with nextLevel 3 and level 6 spawned, 3,
    // 4 and 5 are reported. The bound of last + 1 leaves out levels beyond the requested range.
    for (; run.nextLevel < std::min(_level, run.options.last + 1); ++run.nextLevel, ++run.skipped)
        fmt::print("level {} skipped\n", run.nextLevel);
    run.nextLevel = _level + 1;
    if (_level > run.options.last) {
        Engine::Current().Quit();
        return;
    }
    _levelFrames = 0;
    _waitFrames = 0;
    _quietFrames = 0;
    // Set before planning, since a failed plan calls Finish, which moves the phase to Outcome.
    _phase = Phase::Settle;
    Plan();
}

void AutoplayController::Plan() {
    _planner.Clear();
    const StageDataSO* stage = Stage() ? Stage()->StageData() : nullptr;
    if (!stage) {
        LogError("level {}: no stage", _level);
        Finish(false);
        return;
    }
    if (!_planner.PlanFrom(stage->Config, "", _level)) Finish(false);
}

void AutoplayController::ReplanFromBoard() {
    const auto config = AutoplayPlanner::BoardAsLevel();
    // With no board to read, the old plan stays in place and play goes on with it.
    if (!config) return;
    if (!_planner.PlanFrom(*config, " after the tutorial", _level)) {
        Finish(false);
        return;
    }
    fmt::print("level {}: planned again from the board\n", _level);
    std::fflush(stdout);
}

void AutoplayController::OnWinLose(bool won) {
    // A result already recorded, or a popup already being answered, makes a further event
    // irrelevant.
    if (_phase == Phase::Outcome || _phase == Phase::Popup) return;
    const AutoplayOptions& options = CurrentRun().options;
    if (won) {
        Finish(true);
        // A sitting on a kept profile ends at home, through the win popup's Home.
        if (_level >= options.last && !options.keptProfile) return;
    }
    // Comes after Finish, which would otherwise leave the phase at Outcome. A loss is not counted
    // here, because the popup may still lead back to the board; it counts once Restart is the
    // chosen answer.
    _phase = Phase::Popup;
    _waitFrames = 0;
    _pointer.ForgetPress();
    _popups.Expect();
}

void AutoplayController::AnswerPopup() {
    // A button held from an earlier frame is let go first, and that takes up the whole frame.
    if (_pointer.Release()) {
        _popups.Released();
        return;
    }
    GameObject* popup = OpenPopup();
    if (!popup) {
        // A pressed popup has gone: back to the board, or on to the next stage.
        if (_popups.Answered() && Stage() && Stage()->State() == Configs::GameState::PLAYING)
            _phase = Phase::Settle;
        return;
    }
    const AutoplayOptions& options = CurrentRun().options;
    const bool sittingOver = options.keptProfile && _level >= options.last;
    const auto press = _popups.Choose(*popup, _level, sittingOver);
    if (!press) return;
    // Choosing Restart settles the loss. Finish sets the phase to Outcome, so it is put back to
    // Popup for the coming frame to release the button, and the replay this press brings up is
    // passed over.
    if (press->button == "Restart") {
        Finish(false);
        _skipReplay = true;
        _phase = Phase::Popup;
    }
    _pointer.PressAt(press->at);
}

bool AutoplayController::AnswerTutorial() {
    const PopupNavigator::TutorialStep step = _popups.Tutorial(_pointer, _level);
    if (step.tapped) _phase = Phase::Gesture;
    // The request is kept until Update acts on it, as the board may need many frames to settle.
    if (step.replan) _replan = true;
    if (step.unsettled) _quietFrames = 0;
    return step.busy;
}

void AutoplayController::Finish(bool won) {
    // Keeps a level from being counted twice.
    if (_phase == Phase::Outcome) return;
    _phase = Phase::Outcome;
    AutoplayRun& run = CurrentRun();
    if (won) {
        ++run.won;
        fmt::print("level {} won in {} moves\n", _level, Stage() ? Stage()->StepCount() : 0);
    } else {
        ++run.lost;
        fmt::print("level {} lost\n", _level);
    }
    std::fflush(stdout);
    if (_level >= run.options.last) {
        // A win on a kept profile keeps running so that OnWinLose can go on to the win popup; any
        // other end of the last level quits.
        if (!(won && run.options.keptProfile)) Engine::Current().Quit();
        return;
    }
    // When the game itself ended the stage, its popup leads onward. When the bot gave up on a
    // stage still in play, no popup will come, so it loads the next one itself.
    const bool decidedByGame = Stage() && Stage()->State() == Configs::GameState::OVER;
    if (!decidedByGame) NextLevel();
}

void AutoplayController::NextLevel() {
    // The one-based number of this level is the zero-based index of the next: after level 5,
    // storing 5 selects level 6.
    UserData::SetCurrentLevel(_level);
    if (Stage()) Stage()->LoadLevel();
}

// ---- Moves

void AutoplayController::Update() {
    const bool waiting =
        _phase == Phase::WaitStage || _phase == Phase::Outcome || _phase == Phase::Popup;
    // Spawning a stage or a new win or lose event restarts this count, so it measures one wait and
    // not the whole run.
    if (waiting && ++_waitFrames > STAGE_WAIT_FRAMES) {
        LogError("no level to play came up");
        ++CurrentRun().lost;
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
    if (_phase == Phase::Gesture) {
        RunGesture();
        return;
    }
    // Runs before the settled check, because a tutorial can hold the pointer whether or not the
    // board is at rest.
    if (AnswerTutorial()) return;
    if (!BoardSettled()) {
        _quietFrames = 0;
        return;
    }
    // The first two quiet frames return and the third goes on. The count keeps growing after that,
    // and PlayNextMove uses it to time a finished plan.
    if (++_quietFrames < QUIET_FRAMES) return;
    if (_replan) {
        // A booster's flights, regroup and merges play out before the board is read.
        if (++_replanFrames < BOOSTER_SETTLE_FRAMES) return;
        _replan = false;
        _replanFrames = 0;
        ReplanFromBoard();
        // Planning again may have failed and ended the level.
        if (_phase != Phase::Settle) return;
    }
    PlayNextMove();
}

void AutoplayController::PlayNextMove() {
    _planner.ServeCustomer(_level);
    if (_planner.Done()) {
        // The last move's effects may still bring the win, so the level is given up on the 181st
        // quiet frame.
        if (_quietFrames <= NO_WIN_FRAMES) return;
        LogError("level {}: the plan ran out before the win {}", _level, BoardText());
        Finish(false);
        return;
    }
    const BoardAction action = _planner.Take();
    if (!StartAction(action)) {
        LogError("level {}: move {} cannot be made on the board {}", _level, _planner.Taken(),
                 BoardText());
        Finish(false);
        return;
    }
    // The planner's layout advances after StartAction, which looks up the skewer's kind in the
    // layout as it stood before the move.
    _planner.Apply(action);
    _phase = Phase::Gesture;
}

void AutoplayController::RunGesture() {
    switch (_pointer.Step()) {
        case PointerDriver::Gesture::Running:
            return;
        case PointerDriver::Gesture::Tapped:
            _phase = Phase::Settle;
            return;
        case PointerDriver::Gesture::Dropped:
            // A drop changes the board, so the next move waits for a fresh run of quiet frames; a
            // tap leaves the count as it was.
            _quietFrames = 0;
            _phase = Phase::Settle;
            return;
    }
}

bool AutoplayController::StartAction(const BoardAction& action) {
    Log("level {} move {}: {} {}", _level, _planner.Taken(), action.Describe(_planner.Layout()),
        BoardText());
    const auto& trays = Stage()->Trays();
    // An index outside the tray list gives null, which the cases below treat as a move that cannot
    // be made.
    auto trayAt = [&](int index) -> TrayController* {
        return index >= 0 && index < static_cast<int>(trays.size()) ? trays[index].Get() : nullptr;
    };
    TrayController* from = trayAt(action.From);
    switch (action.Type) {
        case BoardAction::Kind::Move: {
            TrayController* to = trayAt(action.To);
            // The plan numbers kinds in its own way; the stage's item mix turns that number into
            // the ID the items carry.
            const int kind = Stage()->ItemMix().at(_planner.Layout().KindId(action.Skewer));
            ItemController* item = from ? FindSkewer(*from, kind) : nullptr;
            const auto slot = to ? FreeSlot(*to) : std::nullopt;
            if (!item || !slot) return false;
            _pointer.Carry(item, *slot);
            return true;
        }
        case BoardAction::Kind::Redrop: {
            const int kind = Stage()->ItemMix().at(_planner.Layout().KindId(action.Skewer));
            ItemController* item = from ? FindSkewer(*from, kind) : nullptr;
            if (!item) return false;
            // Carrying the item to its own position picks it up and drops it where it already
            // stands.
            _pointer.Carry(item, item->GetTransform().Position());
            return true;
        }
        case BoardAction::Kind::Release: {
            // The first item found on a tray not blocked by ads is carried clear of the trays.
            // Without a clear point every tray is passed over and the move fails.
            const auto point = OffBoardPoint();
            for (const auto& tray : trays) {
                if (!tray || tray->IsBlockAds() || !point) continue;
                for (ItemController* item : tray->GetItemOnTray(false)) {
                    _pointer.Carry(item, *point);
                    return true;
                }
            }
            return false;
        }
        case BoardAction::Kind::OpenLid:
            if (!from || !from->IsBlockAds()) return false;
            _pointer.Tap(from->GetTransform().Position() + LID_TAP);
            return true;
    }
    return false;
}

ItemController* AutoplayController::FindSkewer(TrayController& tray, int kind) const {
    // Skewers of one kind are interchangeable, so the first that can be dragged will do.
    for (ItemController* item : tray.GetItemOnTray(false))
        if (item->ID() == kind && !item->BlockDrag()) return item;
    return nullptr;
}

std::optional<Vec3> AutoplayController::FreeSlot(TrayController& tray) const {
    // Passing true keeps empty places as null entries, so an index here matches the same index in
    // the tray's points.
    const auto items = tray.GetItemOnTray(true);
    const auto points = tray.SkewerTrayPoints();
    for (size_t i = 0; i < items.size() && i < points.size(); ++i)
        if (!items[i] && points[i]) return points[i]->GetTransform().Position();
    return std::nullopt;
}

std::optional<Vec3> AutoplayController::OffBoardPoint() const {
    const Vec3 merge = Stage()->MergePoint();
    // Tried in order: the merge point, 2.5 units to either side of it, then its height mirrored on
    // the centre line, so a merge point at y 3 gives (0, -3).
    const std::array<Vec3, 4> candidates{merge, merge + Vec3{-2.5f, 0, 0}, merge + Vec3{2.5f, 0, 0},
                                         Vec3{0, -merge.y, 0}};
    // One entry is enough, as the search asks only whether anything was hit.
    std::array<Collider2D*, 1> hits{};
    for (const Vec3& point : candidates)
        if (Physics2D::OverlapCircleNonAlloc(point.XY(), CLEARANCE, hits,
                                             Layers::Mask(PhysicsLayer::Tray)) == 0)
            return point;
    return std::nullopt;
}

}  // namespace app
