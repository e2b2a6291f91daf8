#pragma once

#include "platform/object/Component.h"
#include "platform/ui/UIEvent.h"

// Relays the end of an animation clip (called from an event at the clip's end) to whatever the
// scene wired to OnAnimationComplete.
class AnimationListener : public engine::Component {
  public:
    engine::UIEvent<>& OnAnimationComplete() { return _onAnimationComplete; }
    void AnimationComplete();

  private:
    engine::UIEvent<> _onAnimationComplete;
};
