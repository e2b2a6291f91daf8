#include "game/shell/widgets/UIScaler.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

using namespace engine;

float UIScaler::MatchFor(PixelSize screen) {
    if (screen.width <= 0) return 0;
    const float ratio = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    return ratio <= TALL_RATIO ? 1.f : 0.f;
}

float UIScaler::ScaleFor(PixelSize screen) {
    return CanvasScaler::ScaleFactorFor(screen, CanvasScaler::REFERENCE_RESOLUTION,
                                        MatchFor(screen));
}

void UIScaler::Awake() {
    _scaler = GetGameObject().GetComponent<CanvasScaler>();
    if (!_scaler) LogWarning("UIScaler on {} has no canvas scaler", GetGameObject().Name());
    Fit();
}

// Before the frame is drawn, so a window turned on its side is laid out for its new shape at
// once.
void UIScaler::LateUpdate() {
    Fit();
}

void UIScaler::Fit() {
    if (CanvasScaler* scaler = _scaler.Get())
        scaler->SetMatchWidthOrHeight(MatchFor(Canvas::ScreenSize()));
}
