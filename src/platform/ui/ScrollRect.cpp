/*
 * Moves a content rectangle behind a viewport by dragging, inertia and an elastic return. The drag
 * handlers place the content from the pointer, while LateUpdate measures the velocity during a
 * drag and spends it afterwards. CalculateOffset tells both how far the content has left the
 * view's edge, and position changes go through SetContentPosition, which honours the locked axes
 * and raises the change event. Bounds are compared in the viewport's local space, which relies on
 * the content being its direct child.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

float Axis(const Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float& Axis(Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}

// How far a stretch past the end shows: less and less as the finger pulls further.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches the view size without reaching it: a pull of 100 in a view of 100 shows as about
    // 35, and the sign is kept.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.f : 1.f);
}
}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return GetGameObject().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = Viewport();
    if (!view) return {};
    const Rect r = view->LocalRect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = _content.Get();
    if (!content) return {};
    const Vec2 at = content->GetTransform().LocalPosition().XY();
    const Rect r = content->LocalRect();
    Bounds b{{at.x + r.x, at.y + r.y}, {at.x + r.x + r.width, at.y + r.y + r.height}};
    const Bounds view = ViewBounds();
    for (int a = 0; a < 2; ++a) {
        const float size = Axis(b.max, a) - Axis(b.min, a);
        const float excess = (Axis(view.max, a) - Axis(view.min, a)) - size;
        // Content smaller than the view is padded to the view's size, split by the pivot, so there
        // is nothing to scroll. With 200 in a view of 300 and a pivot of 1, all 100 go below the
        // minimum.
        if (excess <= 0) continue;
        const float pivot = Axis(content->Pivot(), a);
        Axis(b.min, a) -= excess * pivot;
        Axis(b.max, a) += excess * (1 - pivot);
    }
    return b;
}

// Gives the correction that would bring the content back over the view after a move by `delta`,
// zero on axes that do not scroll. For a view of 0 to 100 and content of -150 to 100, a move of
// -20 leaves the far edge at 80 and returns 20.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    const bool axes[2] = {_horizontal, _vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        Axis(content.min, a) += Axis(delta, a);
        Axis(content.max, a) += Axis(delta, a);
        if (Axis(content.max, a) < Axis(view.max, a))
            Axis(offset, a) = Axis(view.max, a) - Axis(content.max, a);
        else if (Axis(content.min, a) > Axis(view.min, a))
            Axis(offset, a) = Axis(view.min, a) - Axis(content.min, a);
    }
    return offset;
}

bool ScrollRect::LocalPointer(const PointerEventData& data, Vec2& local) const {
    const RectTransform* view = Viewport();
    const Canvas* canvas = view ? view->GetCanvas() : nullptr;
    if (!canvas) return false;
    local = view->CanvasToLocal(canvas->ScreenToCanvas(data.position));
    return true;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    // A locked axis keeps its current value, so callers may pass a full position.
    if (!_horizontal) position.x = content->AnchoredPosition().x;
    if (!_vertical) position.y = content->AnchoredPosition().y;
    if (position == content->AnchoredPosition()) return;
    content->SetAnchoredPosition(position);
    _onValueChanged.Invoke(position);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
    // A press stops a gliding list even if no drag follows.
    _velocity = {};
}

// Measured from where the finger went down, so the content stays under it.
void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* content = _content.Get();
    PointerEventData press = data;
    press.position = data.pressPosition;
    if (!content || !LocalPointer(press, _pointerStart)) return;
    _contentStart = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* content = _content.Get();
    Vec2 local;
    if (!_dragging || !content || !LocalPointer(data, local)) return;
    // Based on the start of the drag, not on the last frame, so rounding and rubber stretch do not
    // build up.
    Vec2 position = _contentStart + (local - _pointerStart);
    const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    // First back to the edge, then out again by the damped amount, so the content trails a finger
    // that pulls past the end.
    position += offset;
    const Bounds view = ViewBounds();
    for (int a = 0; a < 2; ++a)
        if (Axis(offset, a) != 0)
            Axis(position, a) -=
                RubberDelta(Axis(offset, a), Axis(view.max, a) - Axis(view.min, a));
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // The velocity stays, and LateUpdate carries the glide on from it.
    _dragging = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    const float dt = Engine::Current().GetTime().UnscaledDeltaTime();
    // A frame without elapsed time would divide by zero in the velocity below.
    if (dt <= 0) return;
    const Vec2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vec2{} || _velocity != Vec2{})) {
        Vec2 position = content->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float& v = Axis(_velocity, a);
            // Past the edge the spring takes over from inertia and starts from the current
            // velocity, so a fast glide overshoots before it returns.
            if (Axis(offset, a) != 0) {
                const float from = Axis(position, a);
                Axis(position, a) = SmoothDamp(from, from + Axis(offset, a), v, ELASTICITY, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (_inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: two
                // half steps brake as much as one whole step.
                v *= std::pow(DECELERATION_RATE, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(position, a) += v * dt;
            } else {
                v = 0;
            }
        }
        SetContentPosition(position);
    }
    const Vec2 now = content->AnchoredPosition();
    // Smooths the measured speed so that one uneven frame does not decide the throw; at a dt of
    // 0.02 the newest sample weighs 0.2.
    if (_dragging && _inertia)
        _velocity = Lerp(_velocity, (now - _previousPosition) / dt, std::min(1.f, dt * 10));
    // Stored outside drags too, so the first dragged frame is not measured against an old
    // position.
    _previousPosition = now;
}

// 1 is the top and 0 the bottom. With a view of 0 to 100, content of -150 to 100 gives 150 / 150 =
// 1, and content of 0 to 250 gives 0. Content that fits reads as 1.
float ScrollRect::VerticalNormalizedPosition() const {
    const Bounds view = ViewBounds(), content = ContentBounds();
    const float travel = (content.max.y - content.min.y) - (view.max.y - view.min.y);
    if (travel <= 0) return 1;
    return (view.min.y - content.min.y) / travel;
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Bounds view = ViewBounds(), shown = ContentBounds();
    const float travel = (shown.max.y - shown.min.y) - (view.max.y - view.min.y);
    if (travel <= 0) return;
    // Inverts the getter: with a travel of 150, n = 0.5 wants the content's lower edge 75 below
    // the view's.
    const float wantMin = view.min.y - Clamp01(n) * travel;
    Vec2 p = content->AnchoredPosition();
    p.y += wantMin - shown.min.y;
    // Leftover speed would carry the content away from the position just set.
    _velocity = {};
    SetContentPosition(p);
}

}  // namespace engine
