/*
 * Computes world placement on demand by walking up the parent chain; no world values are cached,
 * so a change to a parent shows in its children at the next read. The same class keeps the
 * hierarchy: a transform sits either in its parent's child list or in its scene's root list, and
 * SiblingList picks which. SetParent ties these together with scene ownership and the enable and
 * disable steps.
 */
#include "platform/object/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace engine {
namespace {

// Positive angles turn x towards y: (1, 0) by 90 degrees gives (0, 1). z is left alone.
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Vec3 Transform::TransformPoint(Vec3 p) const {
    // Each level scales, then rotates, then moves. With scale 2, rotation 90 and position (5, 0,
    // 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
    for (const Transform* t = this; t; t = t->_parent) {
        p = {p.x * t->_localScale.x, p.y * t->_localScale.y, p.z * t->_localScale.z};
        p = Rotate(p, t->_localRotation) + t->_localPosition;
    }
    return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The outermost parent is undone first, then each level reverses its move, rotation and scale
    // in that order.
    if (_parent) world = _parent->InverseTransformPoint(world);
    Vec3 p = Rotate(world - _localPosition, -_localRotation);
    // A zero scale cannot be inverted; the tiny divisor keeps the result from dividing by zero.
    auto safe = [](float v) { return v == 0 ? 1e-6f : v; };
    return {p.x / safe(_localScale.x), p.y / safe(_localScale.y), p.z / safe(_localScale.z)};
}

Vec3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vec3 world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->_parent) r += t->_localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    _localRotation = worldDegrees - (_parent ? _parent->Rotation() : 0);
}

// Multiplies the scales axis by axis and ignores rotation, so it is not exact below a rotated
// parent with uneven scale.
Vec3 Transform::LossyScale() const {
    Vec3 s = _localScale;
    for (const Transform* t = _parent; t; t = t->_parent)
        s = {s.x * t->_localScale.x, s.y * t->_localScale.y, s.z * t->_localScale.z};
    return s;
}

// The answer depends on _parent and the owner's scene, so fetch the list before changing either.
std::vector<Transform*>& Transform::SiblingList() {
    return _parent ? _parent->_children : _owner.GetScene()._roots;
}

void Transform::Detach() {
    auto& list = SiblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (_owner.RefusesAsDestroyed("SetParent") ||
        (parent && parent->Owner().RefusesAsDestroyed("SetParent to it")))
        return;
    // IsChildOf also covers deeper descendants. Hanging a transform below itself would make the
    // walks up the parents endless.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
    // World values and activity must be read while the old parent is still set.
    const Vec3 worldPos = Position();
    const float worldRot = Rotation();
    const bool wasActive = _owner.ActiveInHierarchy();
    // Detach comes before MoveTo, because a root has to be removed from the old scene's root list.
    Detach();
    if (parent && &parent->Owner().GetScene() != &_owner.GetScene())
        _owner.GetScene().MoveTo(_owner, parent->Owner().GetScene());
    _parent = parent;
    SiblingList().push_back(this);
    // Only position and rotation are restored; the local scale stays, so the world size may
    // change.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    if (wasActive != _owner.ActiveInHierarchy()) _owner.PropagateActive(!wasActive);
}

int Transform::SiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index counts the list without this transform: moving A to 2 in A, B, C gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The size still counts this transform, and the clamp in SetSiblingIndex brings it down to the
    // end.
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine
