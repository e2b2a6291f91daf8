/*
 * Holds pointers to the enabled colliders and answers queries by scanning them in order. The layer
 * mask is tested first, then the collider's own shape. The list does not own its colliders, so
 * each must be removed before it is destroyed.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/object/GameObject.h"

namespace engine {
namespace {

bool OnMask(const Collider2D& c, uint32_t mask) {
    return (mask & Layers::Mask(c.Layer())) != 0;
}

}  // namespace

Physics2D& Physics2D::Current() {
    return Engine::Current().GetOrAddSystem<Physics2D>();
}

void Physics2D::Add(Collider2D& collider) {
    // A collider listed twice would be reported twice by the overlap query.
    if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end())
        _colliders.push_back(&collider);
}

void Physics2D::Remove(Collider2D& collider) {
    std::erase(_colliders, &collider);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    const Vec2 unit = direction.Normalized();
    RaycastHit2D best;
    float bestZ = 0;
    for (Collider2D* c : Current()._colliders) {
        if (!OnMask(*c, layerMask)) continue;
        Vec2 normal;
        const auto at = c->CastRay(origin, unit, distance, normal);
        if (!at) continue;
        const float z = c->GetTransform().Position().z;
        // Equal distances are common for points inside several colliders, which all answer 0. With
        // z 1 and then z -1 the second replaces the first; with equal z the first stays.
        if (best && (*at > best.distance || (*at == best.distance && z >= bestZ))) continue;
        best = {c, origin + unit * *at, normal, *at};
        bestZ = z;
    }
    return best;
}

int Physics2D::OverlapCircleNonAlloc(Vec2 point, float radius, std::span<Collider2D*> results,
                                     uint32_t layerMask) {
    size_t count = 0;
    for (Collider2D* c : Current()._colliders) {
        // Tested before writing, so an empty span gives 0.
        if (count == results.size()) break;
        if (OnMask(*c, layerMask) && c->OverlapsCircle(point, radius)) results[count++] = c;
    }
    return static_cast<int>(count);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    // Going through Raycast gives a point query the same choice by z.
    return Raycast(point, {}, 0, layerMask).collider;
}

}  // namespace engine
