#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/time/Random.h"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
};

// What an emitter makes, in the units of its own space (world units or canvas units).
struct ParticleSettings {
    float duration = 1;  // a non-looping emitter emits for this long after Play
    bool looping = true;
    float rateOverTime = 10;  // particles per second while emitting
    int burst = 0;            // particles at once on Play
    int maxParticles = 64;
    FloatRange lifetime{1, 1};
    FloatRange speed{0, 0};
    float direction = 90;  // degrees, counter-clockwise from +x
    float spread = 360;    // width of the cone around the direction
    float spawnRadius = 0;
    FloatRange startSize{1, 1};
    float endSize = 1;  // size at the end of life, as a factor of the start size
    FloatRange startRotation{0, 0};
    FloatRange spin{0, 0};  // degrees per second
    Vec2 gravity{};
    float drag = 0;  // share of the velocity lost per second
    Color startColor = Color::White();
    Color endColor = Color::White();
    // With an attractor: after this delay particles fly to the target and vanish on arrival.
    float attractDelay = 0.3f;
    float attractSpeed = 10;
    float arriveDistance = 0.1f;
};

struct Particle {
    Vec2 position{};
    Vec2 velocity{};
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float rotation = 0;
    float spin = 0;

    float Life() const { return lifetime > 0 ? Clamp01(age / lifetime) : 1.f; }
    float Size(const ParticleSettings& s) const { return startSize * Lerp(1.f, s.endSize, Life()); }
    Color Tint(const ParticleSettings& s) const { return Lerp(s.startColor, s.endColor, Life()); }
};

// The particles of one emitter, free of any object or drawing, so it steps the same in a
// test and on screen.
class ParticleSimulation {
  public:
    explicit ParticleSimulation(uint32_t seed = 1) : _random(seed) {}

    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }
    void SetEmissionRate(float rate) { _settings.rateOverTime = rate < 0 ? 0 : rate; }

    // Starts emitting from the beginning, with the burst.
    void Play();
    // Stops emitting; the particles in flight live out their lives unless `clear`.
    void Stop(bool clear = false);
    bool IsEmitting() const { return _emitting; }
    // Emitting, or particles still in flight.
    bool IsAlive() const { return _emitting || !_particles.empty(); }

    // Target in the simulation's space; nothing turns attraction off.
    void SetAttractor(std::optional<Vec2> target) { _attractor = target; }
    std::optional<Vec2> Attractor() const { return _attractor; }

    void Step(float deltaTime);
    const std::vector<Particle>& Particles() const { return _particles; }
    // Room for every particle the settings allow, so emitting later allocates nothing.
    void Reserve() { _particles.reserve(static_cast<size_t>(std::max(0, _settings.maxParticles))); }
    // The most particles in flight at once that the settings lead to.
    int PeakCount() const;
    // Particles that reached the attractor since Play.
    int Arrived() const { return _arrived; }

  private:
    void Emit(int count);
    void Move(Particle& p, float deltaTime) const;
    // Life over or target reached (counted).
    bool Done(const Particle& p);

    ParticleSettings _settings;
    Random _random;
    std::vector<Particle> _particles;
    std::optional<Vec2> _attractor;
    bool _emitting = false;
    float _elapsed = 0;
    float _pending = 0;  // fraction of a particle owed by the rate
    int _arrived = 0;
};

}  // namespace engine
