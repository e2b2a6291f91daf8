/*
 * Computes easing curves as pure functions of a fraction. Evaluate clamps the input, then derives
 * most curves from one in form: the out form mirrors it, and InOut joins two half-size copies.
 * Bounce starts from its out form instead, and the in-out forms of Back and Elastic have their own
 * formulas because their constants differ.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Math.h"

namespace engine::Easing {
namespace {

// Sets the depth of the overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// With the factor 10 in InElastic this gives one swing per 0.3 of t; the in-out constant with its
// factor 20 gives one per 0.225.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas that meet at height 1, where the curve bounces. Each later branch shifts t to the
// middle of its own arc, whose lowest point is the added constant: at t = 1.5 / 2.75 the result is
// 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Builds the in-out form from the in form: first half speeds up, second half mirrors it.
template <class F>
float InOut(float t, F in) {
    // With a square as the in form, 0.25 gives 0.125 and 0.75 gives 0.875. The halves meet at 0.5
    // because in(1) is 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InExpo(float t) {
    // The power alone would give about 0.001 at 0, so the start is set exactly.
    return t == 0 ? 0 : std::pow(2.f, 10 * t - 10);
}
float InCirc(float t) {
    // Needs t within 0..1, or the root has a negative argument; the clamp in Evaluate ensures
    // that.
    return 1 - std::sqrt(1 - t * t);
}
float InBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float InElastic(float t) {
    // Returns the ends exactly; the formula would give about -0.0005 at 0.
    if (t == 0 || t == 1) return t;
    return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
}

float InOutBack(float t) {
    const float c = kBackInOut;
    if (t < 0.5f) return std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c) / 2;
    // At t = 0.5 this gives (-1 + 2) / 2 = 0.5, where the first half also ends.
    return (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}

float InOutElastic(float t) {
    if (t == 0 || t == 1) return t;
    const float s = std::sin((20 * t - 11.125f) * kElasticInOut);
    if (t < 0.5f) return -(std::pow(2.f, 20 * t - 10) * s) / 2;
    return std::pow(2.f, -20 * t + 10) * s / 2 + 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    // Runs the in form backwards and upside down: for a square, t = 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    auto out = [t](auto in) { return 1 - in(1 - t); };
    auto pow = [](int n) { return [n](float x) { return Power(x, n); }; };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return out(InSine);
        case Ease::InOutSine:
            return InOut(t, InSine);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return out(pow(2));
        case Ease::InOutQuad:
            return InOut(t, pow(2));
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return out(pow(3));
        case Ease::InOutCubic:
            return InOut(t, pow(3));
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return out(pow(4));
        case Ease::InOutQuart:
            return InOut(t, pow(4));
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return out(pow(5));
        case Ease::InOutQuint:
            return InOut(t, pow(5));
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return out(InExpo);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return out(InCirc);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return out(InBack);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return out(InElastic);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value that is no enumerator, which is then treated as linear.
    return t;
}

}  // namespace engine::Easing
