#pragma once

#include "platform/object/Component.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasScaler.h"

// Fits the canvas scaler on its object to the screen, when created and on every frame after (a
// window may be resized or turned): screens at most 1.7 times as tall as wide (tablets, wide
// phones, landscape) match the height, taller ones match the width.
class UIScaler : public engine::Component {
  public:
    static constexpr float TALL_RATIO = 1.7f;

    // The match value for a screen: 1 matches the height, 0 the width.
    static float MatchFor(engine::PixelSize screen);
    // Screen pixels per canvas unit of a canvas fitted so, at the reference resolution.
    static float ScaleFor(engine::PixelSize screen);

    void Awake() override;
    void LateUpdate() override;

  private:
    void Fit();

    engine::Ref<engine::CanvasScaler> _scaler;
};
