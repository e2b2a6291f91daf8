#pragma once

#include <functional>

#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"

// The game's button: a press shrinks it to 0.9 with the button sound, the release springs it
// back; no colour or sprite change. Every time it is enabled it is interactive again, so a
// popup's once-only buttons work once per showing.
class GameButton : public engine::Button {
  public:
    static constexpr float PRESS_SCALE = 0.9f;
    static constexpr float PRESS_DURATION = 0.25f;

    engine::ListenerId AddListener(std::function<void()> callback);
    // Runs the callback, then leaves the button non-interactive until it is next enabled.
    engine::ListenerId AddListenerOnceTime(std::function<void()> callback);
    engine::ListenerId AddForceListener(std::function<void()> callback);
    void RemoveListener(engine::ListenerId id);

    void OnEnable() override;
    // A button hidden while held gets no release: it comes back at its full size.
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

  private:
    engine::TweenHandle _touchEffectTween;
};
