#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/render/Renderer.h"

namespace engine {

// Scales a canvas so its reference resolution fits the screen: 0 matches the width, 1 the height,
// values between blend the two on a log scale.
class CanvasScaler : public Component {
  public:
    static constexpr Vec2 REFERENCE_RESOLUTION{1080, 1920};

    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 v) { _referenceResolution = v; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = Clamp01(match); }

    // Screen pixels per canvas unit on a screen of that size.
    float ScaleFactorFor(PixelSize screen) const {
        return ScaleFactorFor(screen, _referenceResolution, _match);
    }
    static float ScaleFactorFor(PixelSize screen, Vec2 referenceResolution, float match);

  private:
    Vec2 _referenceResolution = REFERENCE_RESOLUTION;
    float _match = 0;
};

}  // namespace engine
