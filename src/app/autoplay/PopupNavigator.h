#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Math.h"

namespace engine {
class GameObject;
}

namespace app {

class PointerDriver;

// The screens a level puts over the board: the win, loss, extra-time and chest popups, and the
// booster tutorials with their spotlight. It says what to press; the level's bot presses it.
class PopupNavigator {
  public:
    // A win or loss: the popup to come is answered afresh.
    void Expect();
    // The press on the popup was let go.
    void Released();
    bool Answered() const { return _answered; }

    struct Press {
        std::string_view button;
        engine::Vec2 at;
    };
    // The button that takes the open popup on (Next on a win, extra time on a time-out, Restart
    // on a loss, Home from the win every few levels or when `homeFromWin`), once the popup has
    // come in; none while it waits.
    std::optional<Press> Choose(engine::GameObject& popup, int level, bool homeFromWin);

    struct TutorialStep {
        // The tutorial has the pointer this frame.
        bool busy = false;
        // The board is not at rest while the tutorial runs.
        bool unsettled = false;
        // The booster or sweep changes the board: plan again once it has played out.
        bool replan = false;
        // A tap on a tray was set up on the pointer.
        bool tapped = false;
    };
    // A tutorial on the way through the pointer: its popup closed, the spotlit booster pressed
    // (and the tray sweep's tray picked).
    TutorialStep Tutorial(PointerDriver& pointer, int level);

  private:
    int _popupFrames = 0;
    bool _answered = false;
    int _tutorialFrames = 0;
};

}  // namespace app
