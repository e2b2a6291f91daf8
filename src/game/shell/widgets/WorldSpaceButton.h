#pragma once

#include "platform/object/Component.h"
#include "platform/ui/UIEvent.h"

// A scene object that acts as a button: a press of the pointer on its object's 2D collider
// raises OnClick.
class WorldSpaceButton : public engine::Component {
  public:
    engine::UIEvent<>& OnClick() { return _onClick; }
    void Update() override;

  private:
    engine::UIEvent<> _onClick;
};
