/*
 * Computes punch and shake offsets over a progress t. A punch follows directly from t, while a
 * shake needs its keys filled by MakeShakeKeys before Shake can read them; both are zero at either
 * end.
 */
#include "platform/tween/Vibration.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"
#include "platform/time/Random.h"

namespace engine::Vibration {

float Punch(float t, int vibrato, float elasticity) {
    if (t <= 0 || t >= 1) return 0;
    const int swings = std::max(1, vibrato);
    const float x = t * swings;
    // With vibrato 10, t = 0.25 gives x = 2.5, swing 2 and size 0.8, at a peak of the sine.
    const int swing = std::min(swings - 1, static_cast<int>(x));
    float size = 1 - static_cast<float>(swing) / swings;
    if (swing % 2 == 1) size *= Clamp01(elasticity);
    return std::sin(kPi * x) * size;
}

void MakeShakeKeys(std::vector<TweenValue>& keys, const TweenValue& strength, float duration,
                   int vibrato, float randomness) {
    // Two turns at least, so one key lies between the zero ends; vibrato 10 over 0.5 s gives 5
    // turns and 6 keys.
    const int turns = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    keys.assign(turns + 1, TweenValue{});
    float angle = Rng().Range(0.f, 360.f);
    for (int k = 1; k < turns; ++k) {
        const float fade = 1 - static_cast<float>(k) / turns;
        const float r = angle * Deg2Rad;
        keys[k] = TweenValue{{std::cos(r) * strength.v[0], std::sin(r) * strength.v[1]}} * fade;
        angle += 180 + Rng().Range(-randomness, randomness);
    }
}

TweenValue Shake(const std::vector<TweenValue>& keys, float t) {
    if (keys.size() < 2 || t <= 0 || t >= 1) return {};
    const float x = t * static_cast<float>(keys.size() - 1);
    const size_t k = std::min(keys.size() - 2, static_cast<size_t>(x));
    const float f = x - static_cast<float>(k);
    return keys[k] + (keys[k + 1] - keys[k]) * f;
}

}  // namespace engine::Vibration
