/*
 * Answers ray and circle queries for a circle scaled by its transform. The ray query solves the
 * quadratic for the distance and relies on a unit direction, which lets it leave out the squared
 * term's factor.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"

namespace engine {

float CircleCollider2D::WorldRadius() const {
    const Vec3 scale = GetTransform().LossyScale();
    return _radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

std::optional<float> CircleCollider2D::CastRay(Vec2 origin, Vec2 direction, float maxDistance,
                                               Vec2& normal) const {
    const Vec2 centre = WorldCentre();
    const float r = WorldRadius();
    const Vec2 rel = origin - centre;
    const float c = rel.Dot(rel) - r * r;
    if (c <= 0) {
        normal = direction * -1;
        return 0.f;
    }
    const float b = rel.Dot(direction);
    const float disc = b * b - c;
    // Heading away, or passing beside the circle. From 5 units off straight at a radius of 2, b =
    // -5, c = 21 and disc = 4, so t = 5 - 2 = 3.
    if (b > 0 || disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return std::nullopt;
    normal = (origin + direction * t - centre).Normalized();
    return t;
}

bool CircleCollider2D::OverlapsCircle(Vec2 centre, float radius) const {
    const float reach = WorldRadius() + radius;
    const Vec2 gap = centre - WorldCentre();
    return gap.Dot(gap) <= reach * reach;
}

}  // namespace engine
