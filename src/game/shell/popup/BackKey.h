#pragma once

#include "platform/object/Component.h"

// Escape on a desktop, the back button on a phone: closes the popup on top through its close
// button; with none open it opens the settings, or on the home screen asks before quitting.
class BackKey : public engine::Component {
  public:
    void Update() override;
    // What one press does; false when it had nothing to do.
    static bool Press();
};
