/*
 * Derives a rectangle's size and pivot position from its parent's rectangle and keeps the
 * Transform's local position in step. Setters change the layout fields and end in Apply, which
 * writes the position and remembers it in _applied. Any later difference between the Transform and
 * _applied counts as a direct move and is added to the anchored position. Sizes are not stored but
 * computed up the parent chain on demand.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

void RectTransform::Awake() {
    Apply();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    AdoptTransformMove();
    _anchorMin = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    AdoptTransformMove();
    _anchorMax = v;
    Apply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AdoptTransformMove();
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 v) {
    AdoptTransformMove();
    _pivot = v;
    Apply();
}

// Includes a move not yet adopted: stored 10, applied 60 and a Transform now at 65 read as 15.
Vec2 RectTransform::AnchoredPosition() const {
    return _anchoredPosition + (GetTransform().LocalPosition().XY() - _applied);
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    _anchoredPosition = v;
    // Drops any pending direct move; otherwise Apply would add it to the new value.
    _applied = GetTransform().LocalPosition().XY();
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    AdoptTransformMove();
    _sizeDelta = v;
    Apply();
}

// Writes the fields directly so that the position is applied once, with all of them set. Equal
// anchors take nothing from the parent, so the delta is the size itself.
void RectTransform::Place(Vec2 anchor, Vec2 pivot, Vec2 anchoredPosition, Vec2 size) {
    _anchorMin = _anchorMax = anchor;
    _pivot = pivot;
    _sizeDelta = size;
    SetAnchoredPosition(anchoredPosition);
}

void RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = Vec2{} - (insetMin + insetMax);
    // Puts the pivot where both margins hold. With insets of 10 and 30 in a parent 200 wide and a
    // centred pivot, the delta is -40 and the offset -10: the pivot lands at 90 and the rectangle
    // spans 10 to 170.
    SetAnchoredPosition(insetMin - Mul(insetMin + insetMax, _pivot));
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    if (!parent) return nullptr;
    const GameObject& owner = parent->Owner();
    RectTransform* cached = _parentRect.Get();
    // An empty reference counts as a hit only if the last lookup found nothing. One that held a
    // component since destroyed still has its id and forces a new search.
    const bool same = owner.Id() == _parentObject &&
                      owner.Components().size() == _parentComponents &&
                      (cached || _parentRect.Id() == ObjectId{});
    if (same) return cached;
    cached = owner.GetComponent<RectTransform>();
    _parentObject = owner.Id();
    _parentComponents = owner.Components().size();
    _parentRect = cached;
    return cached;
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return _sizeDelta;
    // Anchors from 0.25 to 0.75 in a parent of 400 with a delta of -20 give 180.
    return Mul(_anchorMax - _anchorMin, parent->Size()) + _sizeDelta;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
    const Rect r = LocalRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint(Vec3{r.x, r.y}).XY(), t.TransformPoint(Vec3{r.x, r.y + r.height}).XY(),
            t.TransformPoint(Vec3{r.x + r.width, r.y + r.height}).XY(),
            t.TransformPoint(Vec3{r.x + r.width, r.y}).XY()};
}

Rect RectTransform::CanvasRect() const {
    const auto corners = CanvasCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::CanvasToLocal(Vec2 p) const {
    return GetTransform().InverseTransformPoint(Vec3{p}).XY();
}

bool RectTransform::ContainsCanvasPoint(Vec2 p) const {
    // Tested in local space, so a rotated element is hit by its true shape, not by its wider
    // canvas bounds.
    return LocalRect().Contains(CanvasToLocal(p));
}

Vec2 RectTransform::ComputedLocalPosition() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return _anchoredPosition;
    const Rect pr = parent->LocalRect();
    // The point between the anchors that the pivot is tied to: a pivot of 0.5 with anchors 0 and 1
    // is measured from the parent's middle.
    const Vec2 reference = _anchorMin + Mul(_anchorMax - _anchorMin, _pivot);
    return Vec2{pr.x, pr.y} + Mul(Vec2{pr.width, pr.height}, reference) + _anchoredPosition;
}

// The sum must be read before _applied changes. Afterwards the difference is zero, so a repeated
// call changes nothing.
void RectTransform::AdoptTransformMove() {
    _anchoredPosition = AnchoredPosition();
    _applied = GetTransform().LocalPosition().XY();
}

void RectTransform::Apply() {
    AdoptTransformMove();
    Transform& t = GetTransform();
    const Vec2 p = ComputedLocalPosition();
    t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
    // Without this the next adoption would take our own write for an outside move.
    _applied = p;
}

}  // namespace engine
