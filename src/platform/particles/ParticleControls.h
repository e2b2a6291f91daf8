#pragma once

#include <string>

#include "platform/object/GameObject.h"
#include "platform/particles/ParticleSimulation.h"
#include "platform/render/Sprite.h"

namespace engine {

// What every emitter offers, in the world or on the UI: play, stop, emission rate, sprite and
// the object its particles fly to.
class ParticleControls {
  public:
    ParticleSimulation& Simulation() { return _simulation; }
    ParticleSettings& Settings() { return _simulation.Settings(); }

    void Play() { _simulation.Play(); }
    void Stop(bool clear = false) { _simulation.Stop(clear); }
    bool IsPlaying() const { return _simulation.IsEmitting(); }
    void SetEmissionRate(float rate) { _simulation.SetEmissionRate(rate); }

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    void SetSprite(const std::string& name) { _sprite = Sprite::Find(name); }
    // Particles fly to this object once their attract delay is over; empty turns it off.
    void SetAttractor(Ref<GameObject> target) { _attractor = target; }

  protected:
    ~ParticleControls() = default;

    ParticleSimulation _simulation;
    const Sprite* _sprite = nullptr;
    Ref<GameObject> _attractor;
};

}  // namespace engine
