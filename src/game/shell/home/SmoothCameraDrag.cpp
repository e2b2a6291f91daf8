/*
 * Turns pointer drags into a smoothed camera pan that stays inside a sprite's bounds. Each Update
 * first moves a target position by the drag, then clamps the target, then eases the camera towards
 * it; clamping before the move keeps the camera from chasing a point outside the picture. Start
 * measures the sprite once, so later changes to its size or place are not followed.
 */
#include "game/shell/home/SmoothCameraDrag.h"

#include <algorithm>
#include <cmath>

#include "game/shell/widgets/IsOverUI.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void SmoothCameraDrag::SetTargetSprite(SpriteRenderer* sprite) {
    _targetSprite = sprite;
}

SmoothCameraDrag::Box SmoothCameraDrag::SpriteBounds(const SpriteRenderer& sprite) {
    const Transform& t = sprite.GetTransform();
    const Vec2 size = sprite.GetSprite() ? sprite.GetSprite()->WorldSize() : Vec2{};
    const Vec3 scale = t.LossyScale();
    // The absolute value keeps the half-sizes positive for a sprite flipped by a negative scale;
    // otherwise Min and Max would swap.
    return {t.Position(), {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2, 0}};
}

void SmoothCameraDrag::Start() {
    _cam = Camera::Main();
    if (_targetSprite) _spriteBounds = SpriteBounds(*_targetSprite);
    if (_cam) _targetPosition = _cam->GetTransform().Position();
}

void SmoothCameraDrag::Update() {
    if (!_cam) return;
    HandleDrag();
    ClampTarget();
    MoveCamera();
}

// A drag belongs to where it began: one that starts on a button never pans the street, even
// after the finger has left the button.
void SmoothCameraDrag::HandleDrag() {
    const Vec2 pointer = Input::PointerPosition();
    const Vec3 screen{pointer.x, pointer.y, 0};
    if (Input::GetPointerDown()) {
        _dragging = !Utils::IsOverUI();
        _lastMousePosition = screen;
        // The press frame only records where the pointer is, so the first movement is measured
        // from the press and not from an older drag.
        return;
    }
    if (!Input::GetPointer()) _dragging = false;
    if (!_dragging) return;
    // Both screen points are converted with the camera where it is now, so its own easing since
    // the last frame does not count as finger movement. The step is then subtracted: a drag of 1
    // unit to the right at speed 0.5 moves the target 0.5 to the left.
    const Vec3 d = _cam->ScreenToWorldPoint(screen) - _cam->ScreenToWorldPoint(_lastMousePosition);
    _lastMousePosition = screen;
    _targetPosition = _targetPosition - d * _dragSpeed;
}

float SmoothCameraDrag::ClampAxis(float value, float min, float max, float halfVisible) {
    const float low = min + halfVisible;
    const float high = max - halfVisible;
    // For a picture from -10 to 10 and a half view of 4 the centre may lie between -6 and 6. With
    // a half view of 12 the limits cross (2 and -2), which std::clamp does not allow, so the
    // middle, 0, is returned.
    if (low > high) return (min + max) / 2;
    return std::clamp(value, low, high);
}

void SmoothCameraDrag::ClampTarget() {
    const PixelSize screen = _cam->ScreenSize();
    const float aspect = screen.height > 0
                             ? static_cast<float>(screen.width) / static_cast<float>(screen.height)
                             : 1;
    // The orthographic size is half the view's height, so half the width is that times the aspect
    // ratio.
    const float halfHeight = _cam->OrthographicSize();
    const Vec3 min = _spriteBounds.Min();
    const Vec3 max = _spriteBounds.Max();
    _targetPosition.x = ClampAxis(_targetPosition.x, min.x, max.x, halfHeight * aspect);
    _targetPosition.y = ClampAxis(_targetPosition.y, min.y, max.y, halfHeight);
}

void SmoothCameraDrag::MoveCamera() {
    Transform& t = _cam->GetTransform();
    const Vec3 from = t.Position();
    const float dt = Engine::Current().GetTime().DeltaTime();
    // Only x and y are eased. The camera keeps its own z, and _velocity carries the speed of each
    // axis from one frame to the next.
    t.SetPosition({SmoothDamp(from.x, _targetPosition.x, _velocity.x, _smoothTime, dt),
                   SmoothDamp(from.y, _targetPosition.y, _velocity.y, _smoothTime, dt), from.z});
}
