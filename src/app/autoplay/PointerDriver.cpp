#include "app/autoplay/PointerDriver.h"

#include "app/autoplay/ScreenQuery.h"
#include "game/board/ItemController.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"

using namespace engine;

namespace app {
namespace {

// Frames the finger takes from the skewer to its target, like a quick swipe.
constexpr int CARRY_FRAMES = 14;
// Frames the finger may wait over the target for the skewer to catch up.
constexpr int MAX_HOLD_FRAMES = 120;
constexpr float ARRIVED = 0.03f;
constexpr Vec3 LIFT{0, 0.5f, 0};

// Presses and releases are logged with their screen pixels, so a test can play the same
// gestures through a real pointer (the browser build's tests do).
void Down(Vec2 at) {
    Log("bot pointer down at {:.0f},{:.0f}", at.x, at.y);
    Input::InjectPointerDown(at);
}

void Up(Vec2 at) {
    Log("bot pointer up at {:.0f},{:.0f}", at.x, at.y);
    Input::InjectPointerUp(at);
}

}  // namespace

bool PointerDriver::Press(const GameObject& object) {
    const auto at = ScreenCentre(object);
    if (!at) return false;
    PressAt(*at);
    return true;
}

void PointerDriver::PressAt(Vec2 at) {
    Down(at);
    _pressAt = at;
    _pressing = true;
}

bool PointerDriver::Release() {
    if (!_pressing) return false;
    Up(_pressAt);
    _pressing = false;
    return true;
}

void PointerDriver::Carry(ItemController* item, Vec3 to) {
    const Vec3 from = item->GetTransform().Position();
    _gesture.clear();
    _gesture.push_back({Event::Kind::Down, from});
    // Lift first, so that a skewer put back where it was still travels.
    const Vec3 lifted = from + LIFT;
    for (int i = 1; i <= CARRY_FRAMES / 2; ++i)
        _gesture.push_back({Event::Kind::Move, Lerp(from, lifted, i / (CARRY_FRAMES / 2.f))});
    for (int i = 1; i <= CARRY_FRAMES; ++i)
        _gesture.push_back(
            {Event::Kind::Move, Lerp(lifted, to, i / static_cast<float>(CARRY_FRAMES))});
    _gestureStep = 0;
    _carried = item;
    _carryTarget = to;
    _holdFrames = 0;
}

void PointerDriver::Tap(Vec3 at) {
    _gesture = {{Event::Kind::Down, at}, {Event::Kind::Up, at}};
    _gestureStep = 0;
    _carried.Reset();
}

PointerDriver::Gesture PointerDriver::Step() {
    if (_gestureStep < _gesture.size()) {
        const Event& event = _gesture[_gestureStep++];
        const Vec2 at = Screen(event.world);
        if (event.kind == Event::Kind::Down)
            Down(at);
        else if (event.kind == Event::Kind::Move)
            Input::InjectPointerMove(at);
        else
            Up(at);
        return _gestureStep == _gesture.size() && !_carried ? Gesture::Tapped : Gesture::Running;
    }
    // Hold over the target until the skewer has caught up with the finger, then let go.
    ItemController* item = _carried.Get();
    const bool arrived =
        !item || Vec3::Distance(item->GetTransform().Position(), _carryTarget) < ARRIVED;
    if (arrived || ++_holdFrames > MAX_HOLD_FRAMES) {
        Up(Screen(_carryTarget));
        _carried.Reset();
        return Gesture::Dropped;
    }
    Input::InjectPointerMove(Screen(_carryTarget));
    return Gesture::Running;
}

}  // namespace app
