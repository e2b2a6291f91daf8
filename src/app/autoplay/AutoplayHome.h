#pragma once

#include "app/autoplay/PointerDriver.h"
#include "platform/object/Component.h"

namespace engine {
class GameObject;
}

namespace app {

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

    PointerDriver _pointer;
    bool _claimPressed = false;
    int _frames = 0;
    int _nextPress = 0;
    int _lastPress = 0;
};

}  // namespace app
