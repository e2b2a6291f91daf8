#pragma once

#include <vector>

#include "platform/tween/TweenValue.h"

namespace engine::Vibration {

// Share of the punch at t (0..1): vibrato swings that shrink to nothing at t = 1. Each swing
// back past the start is scaled by elasticity (0: never past the start, 1: as far as forward).
float Punch(float t, int vibrato, float elasticity);

// Draws the shake's key offsets from the process's random source: one turn every 1 / vibrato
// seconds, each turn's direction within randomness degrees of the reverse of the last, its size
// fading from strength to zero. The first and last keys are zero.
void MakeShakeKeys(std::vector<TweenValue>& keys, const TweenValue& strength, float duration,
                   int vibrato, float randomness);

// Offset at t (0..1), straight between keys.
TweenValue Shake(const std::vector<TweenValue>& keys, float t);

}  // namespace engine::Vibration
