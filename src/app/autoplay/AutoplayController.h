#pragma once

#include <optional>

#include "app/autoplay/AutoplayPlanner.h"
#include "app/autoplay/PointerDriver.h"
#include "app/autoplay/PopupNavigator.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

class ItemController;
class TrayController;

namespace app {

// Plays the levels through the real pointer: for each stage it asks the solver for a plan and
// performs it as presses, moves and releases over the skewers and trays, one frame at a time.
// Prints one line per level and quits the engine after the last one. Unless told otherwise it
// plays on a fresh in-memory profile, so the player's own progress is left alone (the app keeps
// the bot's events in memory too).
class AutoplayController : public engine::Component {
  public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    enum class Phase { WaitStage, Settle, Gesture, Outcome, Popup };

    void OnSpawnStage();
    void OnWinLose(bool won);
    // Presses the open popup's way on, through the pointer, once the popup has come in.
    void AnswerPopup();
    // True while a tutorial has the pointer.
    bool AnswerTutorial();
    void Plan();
    // After a booster or a drop the tutorial cut short, the plan starts again from the board.
    void ReplanFromBoard();
    void Finish(bool won);
    void NextLevel();
    // The next move of the plan, once the board has been quiet a few frames.
    void PlayNextMove();
    void RunGesture();
    bool StartAction(const BoardAction& action);
    ItemController* FindSkewer(TrayController& tray, int kind) const;
    std::optional<engine::Vec3> FreeSlot(TrayController& tray) const;
    std::optional<engine::Vec3> OffBoardPoint() const;
    int LevelNumber() const;

    Phase _phase = Phase::WaitStage;
    AutoplayPlanner _planner;
    PointerDriver _pointer;
    PopupNavigator _popups;
    int _quietFrames = 0;
    int _levelFrames = 0;
    int _waitFrames = 0;
    bool _skipReplay = false;
    bool _replan = false;
    int _replanFrames = 0;
    int _level = 0;
};

}  // namespace app
