#pragma once

#include "platform/object/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum set by pressing or dragging along the slider, left to
// right. The fill rectangle's right anchor and the handle's anchors follow the value.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
  public:
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(_min + (_max - _min) * n); }

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    UIEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

  private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& data);

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    UIEvent<float> _onValueChanged;
};

}  // namespace engine
