#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Object.h"

class ItemController;
namespace engine {
class GameObject;
}

namespace app {

// The bot's finger: single presses on UI elements (down this frame, up the next) and gestures
// over the board played out one pointer event a frame.
class PointerDriver {
  public:
    // Presses the centre of a UI element; false when it has no place on screen.
    bool Press(const engine::GameObject& object);
    void PressAt(engine::Vec2 at);
    // Lifts a press made last frame; false when none was down.
    bool Release();
    // Forgets a press without lifting it: the screen it was made on has gone.
    void ForgetPress() { _pressing = false; }

    // Picks the skewer up, lifts it and carries it to `to`, then holds there until it has caught
    // up.
    void Carry(ItemController* item, engine::Vec3 to);
    void Tap(engine::Vec3 at);

    enum class Gesture {
        Running,
        // A tap's last event is sent.
        Tapped,
        // A carried skewer is let go over its target.
        Dropped
    };
    // Sends the gesture's next event.
    Gesture Step();

  private:
    struct Event {
        enum class Kind { Down, Move, Up } kind;
        engine::Vec3 world;
    };

    bool _pressing = false;
    engine::Vec2 _pressAt{};
    std::vector<Event> _gesture;
    size_t _gestureStep = 0;
    engine::Ref<ItemController> _carried;
    engine::Vec3 _carryTarget{};
    int _holdFrames = 0;
};

}  // namespace app
