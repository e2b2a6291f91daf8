#pragma once

#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Object.h"

class FlipMesh;

// Plays the page turn on the flip mesh: "R2L" turns the right page over to the left, "L2R" the
// left page over to the right. Runs in real time; when a turn ends it calls its listener (the
// animation's end event).
class PageTurnAnimator : public engine::Component {
  public:
    static constexpr float TURN_TIME = 0.8f;

    void SetFlipMesh(FlipMesh* mesh);
    void SetOnComplete(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }
    bool HasFlipMesh() const { return static_cast<bool>(_flipMesh); }

    // An unknown state logs one line and plays nothing.
    void Play(const std::string& state);
    bool IsPlaying() const { return _playing; }

    void Update() override;

  private:
    engine::Ref<FlipMesh> _flipMesh;
    std::function<void()> _onComplete;
    float _time = 0;
    int _direction = 1;
    bool _playing = false;
};
