/*
 * Converts between target pixels and world units, and lists the camera with the render system
 * while it is enabled. Both conversions use the same scale and centre, so one undoes the other.
 * The orthographic size fixes the visible height; the width follows from the target's shape.
 */
#include "platform/render/Camera.h"

#include "platform/object/GameObject.h"
#include "platform/render/RenderSystem.h"

namespace engine {

PixelSize Camera::ScreenSize() const {
    Renderer& renderer = RenderSystem::Current().GetRenderer();
    return _targetTexture ? renderer.TextureSize(_targetTexture) : renderer.OutputSize();
}

float Camera::PixelsPerUnit() const {
    // A target 1080 pixels high with size 5 shows 10 units, so 108 pixels per unit.
    return static_cast<float>(ScreenSize().height) / (2 * _orthographicSize);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const PixelSize size = ScreenSize();
    const float ppu = static_cast<float>(size.height) / (2 * _orthographicSize);
    const Vec3 eye = GetTransform().Position();
    // Screen y runs down, hence the minus: in that example y = 0 lands 5 units above the eye.
    return {eye.x + (screen.x - size.width / 2.f) / ppu,
            eye.y - (screen.y - size.height / 2.f) / ppu, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const PixelSize size = ScreenSize();
    const float ppu = static_cast<float>(size.height) / (2 * _orthographicSize);
    const Vec3 eye = GetTransform().Position();
    return {size.width / 2.f + (world.x - eye.x) * ppu, size.height / 2.f - (world.y - eye.y) * ppu,
            world.z - eye.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Orthographic rays are parallel, so only the origin depends on the screen point.
    return {ScreenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}};
}

Camera* Camera::Main() {
    return RenderSystem::Current().MainCamera();
}

void Camera::OnEnable() {
    RenderSystem::Current().AddCamera(*this);
}

void Camera::OnDisable() {
    if (Engine::HasCurrent()) RenderSystem::Current().RemoveCamera(*this);
}

}  // namespace engine
