/*
 * Places a collider by its transform and keeps it listed with the physics while it is enabled.
 */
#include "platform/physics/Collider2D.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"

namespace engine {

int Collider2D::Layer() const {
    return GetGameObject().Layer();
}

Vec2 Collider2D::WorldCentre() const {
    return GetTransform().TransformPoint({_offset.x, _offset.y, 0}).XY();
}

void Collider2D::OnEnable() {
    Physics2D::Current().Add(*this);
}

void Collider2D::OnDisable() {
    // Without a current engine there is no list to leave.
    if (Engine::HasCurrent()) Physics2D::Current().Remove(*this);
}

}  // namespace engine
