/*
 * Ties a graphic to its object's rectangle, which is found or added on first need, then cached,
 * and serves as the default hit area.
 */
#include "platform/ui/Graphic.h"

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    GetRectTransform();
}

RectTransform& Graphic::GetRectTransform() const {
    if (!_rect) _rect = GetGameObject().GetComponent<RectTransform>();
    if (!_rect) _rect = GetGameObject().AddComponent<RectTransform>();
    return *_rect;
}

bool Graphic::Raycast(Vec2 canvasPoint) const {
    return GetRectTransform().ContainsCanvasPoint(canvasPoint);
}

}  // namespace engine
