#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(PixelSize screen) const {
    if (screen.width <= 0 || screen.height <= 0 || _referenceResolution.x <= 0 ||
        _referenceResolution.y <= 0)
        return 1;
    const float w = std::log2(screen.width / _referenceResolution.x);
    const float h = std::log2(screen.height / _referenceResolution.y);
    return std::exp2(Lerp(w, h, _match));
}

}  // namespace engine
