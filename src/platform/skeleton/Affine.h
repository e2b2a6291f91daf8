#pragma once

#include <cmath>

#include "platform/math/Math.h"

namespace engine {

// 2D affine map: x' = a·x + b·y + tx, y' = c·x + d·y + ty. Skeleton space is y up and
// rotations turn counter-clockwise, as in the world.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine FromTransform(Vec2 position, float degrees, Vec2 scale) {
        const float r = degrees * Deg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, position.x, position.y};
    }
    Affine operator*(const Affine& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vec2 Translation() const { return {tx, ty}; }
    // Rotation and scale that come closest (shear dropped); a mirrored map gets a negative y scale.
    float Rotation() const { return std::atan2(c, a) / Deg2Rad; }
    Vec2 Scale() const {
        const float sx = std::sqrt(a * a + c * c);
        return {sx, sx > 1e-6f ? (a * d - b * c) / sx : 0.f};
    }
};

}  // namespace engine
