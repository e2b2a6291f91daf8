/*
 * Advances particles in the emitter's local space and creates new ones at a steady rate. Play
 * resets the clock and emits the burst at once; each Step then ages and moves the particles,
 * removes the finished ones and emits what the rate has earned. An attractor changes both flight
 * and ending: once its delay is over a particle steers to the target and lasts until it arrives,
 * whatever its lifetime.
 */
#include "platform/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Pick(Random& random, FloatRange r) {
    // A maximum below the minimum collapses to the minimum: {3, 1} picks from 3 to 3.
    return random.Range(r.min, std::max(r.min, r.max));
}

}  // namespace

// Particles still in flight are kept and count against maxParticles for the new burst.
void ParticleSimulation::Play() {
    _emitting = true;
    _elapsed = 0;
    _pending = 0;
    _arrived = 0;
    Emit(_settings.burst);
}

int ParticleSimulation::PeakCount() const {
    // Rate times the longest lifetime is how many flow particles overlap: 10 per second living 2.5
    // seconds makes 25, plus the burst.
    const float flow =
        _settings.rateOverTime * std::max(_settings.lifetime.min, _settings.lifetime.max);
    const int peak = _settings.burst + static_cast<int>(std::ceil(flow));
    return std::clamp(peak, 0, _settings.maxParticles);
}

void ParticleSimulation::Stop(bool clear) {
    _emitting = false;
    if (clear) _particles.clear();
}

void ParticleSimulation::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles;
         ++i) {
        Particle p;
        // The spread is centred on the direction: 90 with a spread of 40 covers 70 to 110 degrees.
        const float angle =
            (_settings.direction + _random.Range(-0.5f, 0.5f) * _settings.spread) * Deg2Rad;
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        const float around = _random.Range(0.f, 2 * kPi);
        // The square root spreads particles evenly over the disc; a plain random radius would
        // crowd the centre. A value of 0.25 gives half the radius, which encloses a quarter of the
        // area.
        const float radius = _settings.spawnRadius * std::sqrt(_random.Value());
        p.position = Vec2{std::cos(around), std::sin(around)} * radius;
        p.velocity = dir * Pick(_random, _settings.speed);
        p.lifetime = Pick(_random, _settings.lifetime);
        p.startSize = Pick(_random, _settings.startSize);
        p.rotation = Pick(_random, _settings.startRotation);
        p.spin = Pick(_random, _settings.spin);
        _particles.push_back(p);
    }
}

void ParticleSimulation::Move(Particle& p, float dt) const {
    p.rotation += p.spin * dt;
    if (!_attractor || p.age < _settings.attractDelay) {
        p.velocity += _settings.gravity * dt;
        // The factor stops at zero, so strong drag or a long frame halts the particle instead of
        // reversing it.
        p.velocity = p.velocity * std::max(0.f, 1 - _settings.drag * dt);
        p.position += p.velocity * dt;
        return;
    }
    // Steer towards the target, faster the longer the flight goes on; never overshoot it.
    const Vec2 to = *_attractor - p.position;
    // Half a second after the delay the wanted speed has doubled.
    const float boost = 1 + 2 * (p.age - _settings.attractDelay);
    const Vec2 wanted = to.Normalized() * (_settings.attractSpeed * boost);
    // Closes part of the gap to the wanted velocity, 40 percent at dt 0.05; the cap at 1 prevents
    // overshoot from 0.125 upwards.
    p.velocity += (wanted - p.velocity) * std::min(1.f, 8 * dt);
    const Vec2 step = p.velocity * dt;
    p.position = step.Length() >= to.Length() ? *_attractor : p.position + step;
}

// Counts the arrival as a side effect, so call it once per particle and step.
bool ParticleSimulation::Done(const Particle& p) {
    if (!_attractor || p.age < _settings.attractDelay) return p.age >= p.lifetime;
    if (Vec2::Distance(p.position, *_attractor) > _settings.arriveDistance) return false;
    ++_arrived;
    return true;
}

void ParticleSimulation::Step(float dt) {
    if (dt <= 0) return;
    for (Particle& p : _particles) {
        p.age += dt;
        Move(p, dt);
    }
    std::erase_if(_particles, [this](const Particle& p) { return Done(p); });
    if (!_emitting) return;
    const float remaining = _settings.duration - _elapsed;
    // The last step earns only the time left: with 0.1 seconds remaining and dt 0.25, active is
    // 0.1.
    const float active = _settings.looping ? dt : std::clamp(remaining, 0.f, dt);
    _elapsed += dt;
    _pending += _settings.rateOverTime * active;
    const int count = static_cast<int>(_pending);
    // The fraction carries over: at rate 10 and dt 0.25, 2.5 emits 2 and keeps 0.5, and the next
    // step reaches 3. Dropping it would lose particles at high frame rates.
    _pending -= static_cast<float>(count);
    Emit(count);
    if (!_settings.looping && _elapsed >= _settings.duration) _emitting = false;
}

}  // namespace engine
