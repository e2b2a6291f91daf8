/*
 * Answers ray and circle queries for a turned rectangle by projecting them on the box's own axes,
 * where the box is just plus or minus a half extent each way. The frame is worked out from the
 * transform at every query, so a moved object needs no update here.
 */
#include "platform/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"

namespace engine {

BoxCollider2D::Frame BoxCollider2D::WorldFrame() const {
    const Transform& t = GetTransform();
    const Vec3 scale = t.LossyScale();
    const float angle = t.Rotation() * Deg2Rad;
    const Vec2 axisX{std::cos(angle), std::sin(angle)};
    // The second axis is the first turned by 90 degrees. Mirrored scales lose their sign, because
    // the tests need half extents that are not negative.
    return {WorldCentre(),
            axisX,
            {-axisX.y, axisX.x},
            {_size.x * std::fabs(scale.x) / 2, _size.y * std::fabs(scale.y) / 2}};
}

std::optional<float> BoxCollider2D::CastRay(Vec2 origin, Vec2 direction, float maxDistance,
                                            Vec2& normal) const {
    const Frame f = WorldFrame();
    const Vec2 rel = origin - f.centre;
    // The ray in the box's own axes, then the slab test.
    const float o[2] = {rel.Dot(f.axisX), rel.Dot(f.axisY)};
    const float d[2] = {direction.Dot(f.axisX), direction.Dot(f.axisY)};
    const float h[2] = {f.half.x, f.half.y};
    // An origin inside or on the edge enters through no face, so the normal points back along the
    // ray.
    if (std::fabs(o[0]) <= h[0] && std::fabs(o[1]) <= h[1]) {
        normal = direction * -1;
        return 0.f;
    }
    float enter = 0, leave = maxDistance;
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 2; ++i) {
        // A ray parallel to these faces cannot be divided by d; it misses if outside them,
        // otherwise this axis sets no limit.
        if (std::fabs(d[i]) < 1e-8f) {
            if (std::fabs(o[i]) > h[i]) return std::nullopt;
            continue;
        }
        // With o = -3, d = 1 and h = 1 the ray is between the faces from 2 to 4.
        float t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
        float sign = -1;  // entering through the low face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1;
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    if (enterAxis < 0) return std::nullopt;
    normal = (enterAxis == 0 ? f.axisX : f.axisY) * enterSign;
    return enter;
}

bool BoxCollider2D::OverlapsCircle(Vec2 centre, float radius) const {
    const Frame f = WorldFrame();
    const Vec2 rel = centre - f.centre;
    const float x = rel.Dot(f.axisX), y = rel.Dot(f.axisY);
    // The box's nearest point to the centre; for a centre inside, the gap is zero.
    const Vec2 nearest{std::clamp(x, -f.half.x, f.half.x), std::clamp(y, -f.half.y, f.half.y)};
    const Vec2 gap = Vec2{x, y} - nearest;
    return gap.Dot(gap) <= radius * radius;
}

}  // namespace engine
