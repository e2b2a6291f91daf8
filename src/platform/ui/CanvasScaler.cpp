/*
 * Works out a canvas's scale from screen and reference sizes, falling back to 1 when either has a
 * side not above zero.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(PixelSize screen, Vec2 referenceResolution, float match) {
    if (screen.width <= 0 || screen.height <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return 1;
    const float w = std::log2(screen.width / referenceResolution.x);
    const float h = std::log2(screen.height / referenceResolution.y);
    // Width ratio 2, height ratio 1 and match 0.5 give 2^0.5, about 1.41.
    return std::exp2(Lerp(w, h, Clamp01(match)));
}

}  // namespace engine
