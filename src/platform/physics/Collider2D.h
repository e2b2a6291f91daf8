#pragma once

#include <cmath>
#include <optional>

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace engine {

// A 2D shape on its object's physics layer that follows its transform's world position, rotation
// and scale. Queries see it while it is enabled on an active object.
class Collider2D : public Component {
  public:
    // The layer of the object it sits on.
    int Layer() const;
    // Local offset of the shape's centre from the transform.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    // Distance along a unit direction from origin at which the ray enters the shape: 0 when the
    // origin is inside, nothing when it misses within maxDistance. Also the surface normal.
    virtual std::optional<float> CastRay(Vec2 origin, Vec2 direction, float maxDistance,
                                         Vec2& normal) const = 0;
    virtual bool OverlapsCircle(Vec2 centre, float radius) const = 0;
    bool OverlapPoint(Vec2 point) const { return OverlapsCircle(point, 0); }

    // The shape's centre in the world.
    Vec2 WorldCentre() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Vec2 _offset{};
};

}  // namespace engine
