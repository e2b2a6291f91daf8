#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/render/Renderer.h"

namespace engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Orthographic camera looking down +z at its transform's x-y position. Screen points are in
// pixels of its target (the window unless a target texture is set): origin top-left, y down.
// World y points up.
class Camera final : public Component {
  public:
    // Half the height of the view in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size > 0.001f ? size : 0.001f; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    // Cameras draw in increasing depth.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // 0: the window. Otherwise a render target of the renderer.
    TextureId TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(TextureId target) { _targetTexture = target; }

    // Size in pixels of what the camera draws into.
    PixelSize ScreenSize() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    // z of the result is the screen point's z (its distance in front of the camera).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    // The camera drawing to the window with the lowest depth, or nullptr.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

  private:
    float _orthographicSize = 5;
    Color _backgroundColor = Color::Hex(0x264653);
    float _depth = 0;
    TextureId _targetTexture = 0;
};

}  // namespace engine
