/*
 * Fills particle settings for four effects. Each function writes only the fields it names and
 * leaves the others as the caller passed them, so the result also depends on the starting values.
 * Sizes and speeds of the smoke and sparkle are far smaller than those of the two flights, as
 * their units differ.
 */
#include "game/shell/widgets/EffectPresets.h"

using engine::Color;

void SetupSmokePuff(engine::ParticleSettings& s) {
    // One burst of 4 plus 3 a second over the longest life of 1.8 s keeps about 10 puffs alive,
    // under the cap of 16.
    s.burst = 4;
    s.rateOverTime = 3;
    s.maxParticles = 16;
    s.lifetime = {1.2f, 1.8f};
    s.speed = {0.3f, 0.6f};
    s.direction = 90;
    s.spread = 40;
    s.spawnRadius = 0.25f;
    s.startSize = {0.5f, 0.7f};
    s.endSize = 2.2f;
    s.spin = {-30, 30};
    s.gravity = {0, 0.2f};
    s.startColor = Color::White().WithAlpha(0.85f);
    s.endColor = Color::White().WithAlpha(0);
}

void SetupMergeSparkle(engine::ParticleSettings& s) {
    s.looping = false;
    s.duration = 0.3f;
    // 14 at once and 20 a second for 0.3 s make about 20 particles, under the cap of 32.
    s.burst = 14;
    s.rateOverTime = 20;
    s.maxParticles = 32;
    s.lifetime = {0.5f, 0.9f};
    s.speed = {1.5f, 3};
    s.spread = 360;
    s.startSize = {0.25f, 0.45f};
    s.endSize = 0.2f;
    s.spin = {90, 270};
    s.drag = 2;
    s.startColor = Color::Hex(0xFFC83D);
    s.endColor = Color::White().WithAlpha(0);
}

void SetupCoinBurst(engine::ParticleSettings& s) {
    s.looping = false;
    s.duration = 0.1f;
    s.burst = 12;
    s.rateOverTime = 0;
    s.maxParticles = 40;
    // The fixed life of 2 s leaves 1.65 s for the flight after the attraction delay.
    s.lifetime = {2, 2};
    s.speed = {300, 600};
    s.spread = 360;
    s.startSize = {70, 90};
    s.endSize = 0.8f;
    s.drag = 3;
    s.attractDelay = 0.35f;
    s.attractSpeed = 900;
    s.arriveDistance = 30;
}

void SetupRewardFlight(engine::ParticleSettings& s) {
    s.looping = false;
    s.duration = 1;
    s.burst = 0;
    // With no burst, 8 a second for one second gives about 8 particles.
    s.rateOverTime = 8;
    s.maxParticles = 40;
    s.lifetime = {3, 3};
    s.speed = {250, 450};
    s.spread = 360;
    s.startSize = {64, 76};
    s.endSize = 0.7f;
    s.spin = {-90, 90};
    s.drag = 3;
    s.startColor = Color::White();
    s.endColor = Color::White().WithAlpha(0.4f);
    s.attractDelay = 0.4f;
    s.attractSpeed = 1100;
    s.arriveDistance = 30;
}
