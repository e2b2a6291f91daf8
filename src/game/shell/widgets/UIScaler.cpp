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

void UIScaler::Awake() {
    auto* scaler = GetGameObject().GetComponent<CanvasScaler>();
    if (!scaler) {
        LogWarning("UIScaler on {} has no canvas scaler", GetGameObject().Name());
        return;
    }
    scaler->SetMatchWidthOrHeight(MatchFor(Canvas::ScreenSize()));
}
