#pragma once

#include "game/shell/WiredParts.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// Base of every dialog: the same entrance (fade in while the panel drops into place) and exit
// (fade out while it sinks), in real time, so they run while the game is paused.
class Popup : public engine::Component, public WiredParts {
  public:
    static constexpr float EFFECT_TIME = 0.35f;
    static constexpr float DEFAULT_OFFSET_Y = 200;

    // What the template wires up.
    void SetMainUI(engine::RectTransform* mainUI);
    void SetOffsetY(float offsetY) { _offsetY = offsetY; }

    // Derived popups replace the enable step with their own and call PopEffect from it.
    void OnEnable() override;
    virtual void PopEffect();
    // Plays the exit, then deactivates the popup's object.
    virtual void Hide();
    // True while the exit plays; the popup manager cancels it when the popup is shown again.
    bool IsHiding() const { return _hiding; }
    void CancelHide();

    std::vector<std::string> MissingParts() const override;
    void OnDestroy() override;

  protected:
    // Every game button of the popup; they are interactive again at the next showing.
    void SetButtonsInteractable(bool interactable);

    engine::Ref<engine::RectTransform> _mainUI;
    float _offsetY = DEFAULT_OFFSET_Y;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::TweenHandle _effect;
    engine::Vec2 _toPos{};
    bool _isInitialized = false;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    engine::CanvasGroup& Group();
    bool _hiding = false;
};
