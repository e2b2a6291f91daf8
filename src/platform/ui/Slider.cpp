/*
 * Keeps a number within a range and ties it to the anchors of a fill and a handle. The setters end
 * in Set, which clamps, stores, moves the visuals and then tells listeners. Pointer input takes
 * the same path after being turned into a fraction of the slider's area.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    _min = min;
    // A reversed range collapses onto its minimum, since std::clamp needs ordered bounds: 5 to 2
    // becomes 5 to 5, and NormalizedValue then gives 0.
    _max = std::max(min, max);
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

float Slider::Clamped(float value) const {
    value = std::clamp(value, _min, _max);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamped(value);
    const bool changed = clamped != _value;
    _value = clamped;
    UpdateVisuals();
    // Comes last, so a listener that reads the slider sees the new value and moved anchors.
    if (changed && notify) _onValueChanged.Invoke(_value);
}

void Slider::SetFillRect(RectTransform* fill) {
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handle = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    if (RectTransform* fill = _fill.Get()) fill->SetAnchors({0, 0}, {n, 1});
    if (RectTransform* handle = _handle.Get())
        handle->SetAnchors({n, handle->AnchorMin().y}, {n, handle->AnchorMax().y});
}

void Slider::FollowPointer(const PointerEventData& data) {
    // The handle travels inside its parent's rectangle, the fill inside its own parent's.
    RectTransform* area = nullptr;
    if (RectTransform* h = _handle.Get()) area = h->ParentRect();
    if (!area)
        if (RectTransform* f = _fill.Get()) area = f->ParentRect();
    if (!area) area = GetGameObject().GetComponent<RectTransform>();
    Canvas* canvas = area ? area->GetCanvas() : nullptr;
    if (!canvas) return;
    const Rect r = area->LocalRect();
    if (r.width <= 0) return;
    const Vec2 local = area->CanvasToLocal(canvas->ScreenToCanvas(data.position));
    // With the area starting at -100 and 200 wide, a pointer at local x 50 gives 150 / 200 = 0.75,
    // which is 7.5 on a range of 0 to 10.
    SetNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.f, 1.f));
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (IsInteractable()) FollowPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) FollowPointer(data);
}

}  // namespace engine
