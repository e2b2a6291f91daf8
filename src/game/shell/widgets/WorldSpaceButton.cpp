/*
 * Polls for a pointer press each update and fires the click when the collider found at that world
 * point belongs to this object. Without a main camera the press is ignored.
 */
#include "game/shell/widgets/WorldSpaceButton.h"

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

using namespace engine;

void WorldSpaceButton::Update() {
    if (!Input::GetPointerDown()) return;
    Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 pointer = Input::PointerPosition();
    const Vec3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    Collider2D* hit = Physics2D::OverlapPoint(world.XY());
    // Compares objects, so a collider on a child does not count.
    if (hit && &hit->GetGameObject() == &GetGameObject()) _onClick.Invoke();
}
