#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

// A rectangle of the given local size, turned with its transform.
class BoxCollider2D final : public Collider2D {
  public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = {std::fabs(size.x), std::fabs(size.y)}; }

    std::optional<float> CastRay(Vec2 origin, Vec2 direction, float maxDistance,
                                 Vec2& normal) const override;
    bool OverlapsCircle(Vec2 centre, float radius) const override;

  private:
    // The box in the world: centre, unit axes and half extents along them.
    struct Frame {
        Vec2 centre, axisX, axisY, half;
    };
    Frame WorldFrame() const;

    Vec2 _size{1, 1};
};

}  // namespace engine
