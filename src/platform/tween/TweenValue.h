#pragma once

#include <cmath>

#include "platform/math/Math.h"

namespace engine {

// Every tweened type travels through the tween core as up to four floats.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};

    TweenValue operator+(const TweenValue& o) const {
        return {{v[0] + o.v[0], v[1] + o.v[1], v[2] + o.v[2], v[3] + o.v[3]}};
    }
    TweenValue operator-(const TweenValue& o) const {
        return {{v[0] - o.v[0], v[1] - o.v[1], v[2] - o.v[2], v[3] - o.v[3]}};
    }
    TweenValue operator*(float s) const { return {{v[0] * s, v[1] * s, v[2] * s, v[3] * s}}; }
};

// The types a tween can carry: float, int (a counter, rounded to the nearest), Vec2, Vec3, Color.
template <class T>
struct TweenTraits;

template <>
struct TweenTraits<float> {
    static TweenValue Pack(float f) { return {{f}}; }
    static float Unpack(const TweenValue& t) { return t.v[0]; }
};
template <>
struct TweenTraits<int> {
    static TweenValue Pack(int i) { return {{static_cast<float>(i)}}; }
    static int Unpack(const TweenValue& t) { return static_cast<int>(std::lround(t.v[0])); }
};
template <>
struct TweenTraits<Vec2> {
    static TweenValue Pack(Vec2 p) { return {{p.x, p.y}}; }
    static Vec2 Unpack(const TweenValue& t) { return {t.v[0], t.v[1]}; }
};
template <>
struct TweenTraits<Vec3> {
    static TweenValue Pack(Vec3 p) { return {{p.x, p.y, p.z}}; }
    static Vec3 Unpack(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2]}; }
};
template <>
struct TweenTraits<Color> {
    static TweenValue Pack(Color c) { return {{c.r, c.g, c.b, c.a}}; }
    static Color Unpack(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2], t.v[3]}; }
};

}  // namespace engine
