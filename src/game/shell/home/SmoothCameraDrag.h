#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

// Pans the street with a finger: the view follows at half the finger's speed, smoothly, and
// never shows past the edges of the street picture.
class SmoothCameraDrag : public engine::Component {
  public:
    // An axis-aligned box: centre and half-sizes.
    struct Box {
        engine::Vec3 center{};
        engine::Vec3 extents{};
        engine::Vec3 Min() const { return center - extents; }
        engine::Vec3 Max() const { return center + extents; }
    };

    void SetTargetSprite(engine::SpriteRenderer* sprite);
    float _dragSpeed = 0.5f;
    float _smoothTime = 0.2f;

    engine::Vec3 TargetPosition() const { return _targetPosition; }
    // Where the camera may centre on one axis: within the picture less half the view; a picture
    // narrower than the view keeps the view on its middle.
    static float ClampAxis(float value, float min, float max, float halfVisible);

    void Start() override;
    void Update() override;

  private:
    void HandleDrag();
    void ClampTarget();
    void MoveCamera();
    static Box SpriteBounds(const engine::SpriteRenderer& sprite);

    engine::Ref<engine::SpriteRenderer> _targetSprite;
    engine::Vec3 _velocity{};
    engine::Vec3 _targetPosition{};
    engine::Ref<engine::Camera> _cam;
    Box _spriteBounds;
    engine::Vec3 _lastMousePosition{};
    bool _dragging = false;
};
