#pragma once

#include "platform/object/Component.h"

// A pulse for buttons and icons, on real time: ScaleIn dips and ScaleOut swells once, refusing a
// second pulse for the spam guard's length; OnPress holds it slightly smaller while pressed.
class AnimateButton : public engine::Component {
  public:
    float SpamDuration() const { return _spamDuration; }
    void SetSpamDuration(float seconds) { _spamDuration = seconds; }
    // Pulses are allowed.
    bool PulseAllowed() const { return _enable; }

    void ScaleIn();
    void ScaleOut();
    void OnPress(bool isPress);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Pulse(float peak);
    void Reset();
    engine::Routine ReleaseGuard();

    float _spamDuration = 0.5f;
    bool _enable = true;
    float _scale = 1;
};
