#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RectTransform;

// Moves its content under its viewport by dragging, like a list under a finger: the content
// follows the pointer, stretches elastically past its ends and springs back, and glides on
// after release, slowing down. Pair the viewport with a RectMask2D to clip. Content must be a
// direct, unscaled child of the viewport.
class ScrollRect : public Component, public IDragHandler {
  public:
    static constexpr float DECELERATION_RATE = 0.135f;  // speed left after one second
    static constexpr float ELASTICITY = 0.1f;           // seconds to spring back

    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Content() const { return _content.Get(); }
    // The scroll view's own rectangle unless set.
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    RectTransform* Viewport() const;
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    Vec2 Velocity() const { return _velocity; }
    bool IsDragging() const { return _dragging; }

    // 1 shows the top of the content, 0 its bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float n);
    UIEvent<Vec2>& OnValueChanged() { return _onValueChanged; }

    // A touch catches a gliding list.
    void OnInitializePotentialDrag(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void LateUpdate() override;

  private:
    struct Bounds {
        Vec2 min, max;
    };
    Bounds ViewBounds() const;
    // The content's bounds in the viewport's space, grown to the view's size around its pivot
    // when smaller.
    Bounds ContentBounds() const;
    // How far the content must move to sit inside the view after moving by delta.
    Vec2 CalculateOffset(Vec2 delta) const;
    bool LocalPointer(const PointerEventData& data, Vec2& local) const;
    void SetContentPosition(Vec2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    bool _dragging = false;
    Vec2 _velocity{};
    Vec2 _pointerStart{};
    Vec2 _contentStart{};
    Vec2 _previousPosition{};
    UIEvent<Vec2> _onValueChanged;
};

}  // namespace engine
