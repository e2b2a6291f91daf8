#pragma once

#include "platform/object/Component.h"

// The chores of every start that must be done before any menu shows.
class StartUpManager : public engine::Component {
  public:
    void Awake() override;
};
