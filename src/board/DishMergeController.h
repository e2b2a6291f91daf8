#pragma once

#include "platform/object/Component.h"

// The dish that carries the skewers of a merge off the board, with its burst of sparks.
class DishMergeController : public engine::Component {
  public:
    void ActiveEffect();
};
