#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/rules/BoardAction.h"
#include "levels/rules/BoardLayout.h"
#include "levels/rules/BoardState.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

class ItemController;
class ShipperController;
class StageManager;
class TrayController;

namespace app {

// Levels the bot plays, numbered as the player sees them (from 1). Last 0: to the end of the
// active list.
struct AutoplayOptions {
    int first = 1;
    int last = 0;
    // Plays on the profile the app opened, from its current level on, as the kill trials need;
    // `first` and `last` are then ignored and the bot plays until stopped.
    bool onProfile = false;
    // One sitting on a profile kept from run to run: today's gift at home, the profile's next
    // level, then home again, where the bot stops. `first` and `last` are then ignored.
    bool keptProfile = false;
};

// Makes the next gameplay scene carry the bot.
void EnableAutoplay(AutoplayOptions options);
// The same from the command line: `levels` is "A-B" or "A" (empty: from `level`, or 1, to the
// end of the list). False, with one log line, when the text is not a range.
bool EnableAutoplay(const std::string& levels, int level);
bool AutoplayEnabled();
// Once per run, before the first scene: the bot's fresh profile at the first level of its range
// (or the player's, from where it stands, for the kill trials).
void PrepareAutoplay();
// 0 when every level of the range was played and won; 1 when one was lost, skipped or never
// reached.
int AutoplayExitCode();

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
    struct Step {
        enum class Kind { Down, Move, Up } kind;
        engine::Vec3 world;
    };

    void OnSpawnStage();
    void OnWinLose(bool won);
    // Presses the open popup's way on: Next on a win, extra time on a time-out, Restart on a
    // loss; through the pointer, once the popup has come in.
    void AnswerPopup();
    void Plan();
    // A customer who has just come is served first: the plan starts again from its order.
    void ServeCustomer();
    // A tutorial on the way through the pointer: its popup closed, the spotlit booster pressed
    // (and the tray sweep's tray picked). True while it has the pointer.
    bool AnswerTutorial();
    bool PressAt(const engine::GameObject& object, const std::string& what);
    // After a booster or a drop the tutorial cut short, the plan starts again from the board.
    void ReplanFromBoard();
    bool PlanFrom(const StageDataConfig& config, std::string_view board);
    void Finish(bool won);
    void NextLevel();
    bool Settled() const;
    bool StartAction(const BoardAction& action);
    void Carry(ItemController* item, engine::Vec3 to);
    void Tap(engine::Vec3 at);
    void RunGesture();
    ItemController* FindSkewer(TrayController& tray, int kind) const;
    std::optional<engine::Vec3> FreeSlot(TrayController& tray) const;
    std::optional<engine::Vec3> OffBoardPoint() const;
    int LevelNumber() const;
    std::string BoardText() const;

    Phase _phase = Phase::WaitStage;
    std::optional<BoardLayout> _layout;
    std::vector<BoardAction> _plan;
    // The board as the moves made so far have left it.
    std::optional<BoardState> _state;
    engine::Ref<ShipperController> _servedShipper;
    size_t _next = 0;
    std::vector<Step> _gesture;
    size_t _gestureStep = 0;
    engine::Ref<ItemController> _carried;
    engine::Vec3 _carryTarget{};
    int _holdFrames = 0;
    int _quietFrames = 0;
    int _levelFrames = 0;
    int _waitFrames = 0;
    int _popupFrames = 0;
    bool _pressing = false;
    bool _answered = false;
    engine::Vec2 _pressAt{};
    bool _skipReplay = false;
    bool _replan = false;
    int _tutorialFrames = 0;
    int _replanFrames = 0;
    int _level = 0;
};

// On the home screen: presses Play through the pointer, and on the way the heart shop's advert
// when the hearts have run out, and today's gift from the daily popup. On a kept profile it
// looks at the calendar once its gifts are all claimed, and stops there after the sitting.
class AutoplayHome : public engine::Component {
  public:
    void Update() override;

  private:
    // Once a run, before Play: a skin picked in the outfits, then an avatar and a name saved
    // through the profile. The name of what it pressed, or null while it waits.
    const char* Tour(engine::GameObject* popup);
    void Press(engine::GameObject& target, const char* what);

    // What the bot presses in the open popup; empty while it waits.
    const char* PopupAnswer(engine::GameObject& popup);
    // What the bot presses on the bare home screen; empty when it stops there.
    const char* HomeAnswer(engine::GameObject& home);

    bool _claimPressed = false;
    int _frames = 0;
    int _nextPress = 0;
    int _lastPress = 0;
    bool _pressing = false;
    engine::Vec2 _pressAt{};
};

}  // namespace app
