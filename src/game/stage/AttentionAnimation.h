#pragma once

#include "platform/object/Component.h"
#include "platform/tween/Sequence.h"

// A button's call for attention: its object rocks side to side, pausing between swings, until
// stopped. It only turns the object, so a button's press effect on the scale is left alone.
class AttentionAnimation : public engine::Component {
  public:
    static constexpr float SWING = 12;
    static constexpr float SWING_TIME = 0.18f;
    static constexpr float PAUSE_TIME = 0.6f;

    void Play();
    // Stops the wobble; the caller puts the rotation back.
    void Stop();
    bool IsPlaying() const { return _wobble.IsActive(); }

    void OnDisable() override { Stop(); }

  private:
    engine::Sequence _wobble;
};
