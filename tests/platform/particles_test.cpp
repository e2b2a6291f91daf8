/*
 * Runs the particle simulation in fixed 1/60 s steps and compares its particle count and state
 * with values worked out by hand. The checks cover steady emission, stopping, bursts, the cap,
 * changes over a particle's life and flight to an attractor. Settings are made before Play,
 * because a burst is emitted at that call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/particles/ParticleSimulation.h"

using namespace engine;

namespace {

void Advance(ParticleSimulation& sim, float seconds) {
    // Rounds to whole frames, as a float product just under a whole number would otherwise lose
    // one: 0.55 s is 33 steps.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) sim.Step(1 / 60.f);
}

ParticleSimulation Steady(float rate, float lifetime) {
    ParticleSimulation sim;
    sim.Settings().rateOverTime = rate;
    sim.Settings().lifetime = {lifetime, lifetime};
    sim.Settings().maxParticles = 1000;
    return sim;
}

TEST(ParticlesTest, RateFillsUpToRateTimesLifetimeAndHoldsThere) {
    ParticleSimulation sim = Steady(30, 1);
    sim.Play();
    // The count is the rate times the smaller of time and lifetime: 30 × 0.5 = 15, then 30 once
    // deaths balance births.
    const std::pair<float, size_t> counts[] = {{0.5f, 15}, {1, 30}, {3, 30}};
    float now = 0;
    for (auto [time, expected] : counts) {
        // The listed times are absolute, so only the difference is stepped.
        Advance(sim, time - now);
        now = time;
        EXPECT_NEAR(static_cast<double>(sim.Particles().size()), static_cast<double>(expected), 1)
            << "t=" << time;
    }
}

TEST(ParticlesTest, StopEndsEmissionAndTheRestLiveOut) {
    ParticleSimulation sim = Steady(30, 1);
    sim.Play();
    Advance(sim, 2);
    sim.Stop();
    EXPECT_FALSE(sim.IsEmitting());
    EXPECT_TRUE(sim.IsAlive());
    Advance(sim, 0.5f);
    EXPECT_NEAR(static_cast<double>(sim.Particles().size()), 15, 1);
    // Together 1.05 s after the stop, just past the 1 s lifetime of the last particle.
    Advance(sim, 0.55f);
    EXPECT_TRUE(sim.Particles().empty());
    EXPECT_FALSE(sim.IsAlive());

    sim.Play();
    Advance(sim, 0.5f);
    // With true the living particles are removed at once.
    sim.Stop(true);
    EXPECT_TRUE(sim.Particles().empty());
}

TEST(ParticlesTest, BurstComesAtOnceAndANonLoopingEmitterStopsAfterItsDuration) {
    ParticleSimulation sim = Steady(10, 5);
    sim.Settings().burst = 8;
    sim.Settings().looping = false;
    sim.Settings().duration = 1;
    sim.Play();
    EXPECT_EQ(sim.Particles().size(), 8u);
    Advance(sim, 3);
    // The burst of 8 plus 10 per second for the 1 s duration; the 5 s lifetime means none has died
    // yet.
    EXPECT_EQ(sim.Particles().size(), 18u);
    EXPECT_FALSE(sim.IsEmitting());
}

TEST(ParticlesTest, EmissionRateAndCapApply) {
    ParticleSimulation sim = Steady(100, 10);
    sim.Settings().maxParticles = 20;
    sim.Play();
    Advance(sim, 1);
    // 100 particles were due in this second, but the cap holds at 20.
    EXPECT_EQ(sim.Particles().size(), 20u);

    ParticleSimulation off = Steady(100, 10);
    off.SetEmissionRate(0);
    off.Play();
    Advance(off, 1);
    EXPECT_TRUE(off.Particles().empty());
}

TEST(ParticlesTest, ParticlesMoveGrowAndFadeOverTheirLife) {
    ParticleSimulation sim = Steady(0, 2);
    ParticleSettings& s = sim.Settings();
    s.burst = 1;
    s.speed = {1, 1};
    s.direction = 90;
    s.spread = 0;
    s.endSize = 3;
    s.startColor = Color::White();
    s.endColor = Color::Clear();
    sim.Play();
    // Half of the 2 s life: one unit upwards at speed 1, size midway from 1 to 3, alpha midway
    // from 1 to 0.
    Advance(sim, 1);
    ASSERT_EQ(sim.Particles().size(), 1u);
    const Particle& p = sim.Particles()[0];
    EXPECT_NEAR(p.position.x, 0, 1e-4f);
    EXPECT_NEAR(p.position.y, 1, 1e-3f);
    EXPECT_NEAR(p.Size(s), 2, 1e-3f);
    EXPECT_NEAR(p.Tint(s).a, 0.5f, 1e-3f);
}

TEST(ParticlesTest, AttractedParticlesReachTheTargetAndVanish) {
    ParticleSimulation sim = Steady(0, 0.5f);  // lifetime does not end a flight
    ParticleSettings& s = sim.Settings();
    s.burst = 12;
    s.speed = {2, 4};
    s.attractDelay = 0.2f;
    s.attractSpeed = 6;
    sim.SetAttractor(Vec2{5, 8});
    sim.Play();
    // Still within the 0.2 s delay, so no particle has been drawn in yet.
    Advance(sim, 0.1f);
    EXPECT_EQ(sim.Particles().size(), 12u);
    // The target lies about 9.4 units from the origin, roughly 1.6 s at speed 6, so 4 s leaves
    // ample room.
    Advance(sim, 4);
    EXPECT_TRUE(sim.Particles().empty());
    EXPECT_EQ(sim.Arrived(), 12);
}

}  // namespace
