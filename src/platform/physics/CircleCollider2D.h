#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

// A circle of the given local radius, scaled by the larger of its transform's x and y scales.
class CircleCollider2D final : public Collider2D {
  public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = std::fabs(radius); }
    float WorldRadius() const;

    std::optional<float> CastRay(Vec2 origin, Vec2 direction, float maxDistance,
                                 Vec2& normal) const override;
    bool OverlapsCircle(Vec2 centre, float radius) const override;

  private:
    float _radius = 0.5f;
};

}  // namespace engine
