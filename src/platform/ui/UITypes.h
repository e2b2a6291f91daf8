#pragma once

#include "platform/math/Math.h"

namespace engine {

// Where content sits inside a rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Fraction of the free space left of / below the content: (0, 1) is the upper-left.
constexpr Vec2 AlignmentFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {(i % 3) * 0.5f, 1 - (i / 3) * 0.5f};
}

// Insets of a rectangle: left, right, top, bottom.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

}  // namespace engine
