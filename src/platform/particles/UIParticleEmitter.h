#pragma once

#include <string>

#include "platform/object/GameObject.h"
#include "platform/particles/ParticleSimulation.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

// Particles on a UI canvas, in canvas units about the object's pivot, on real time so they
// run while the game is paused behind a popup.
class UIParticleEmitter final : public Graphic {
  public:
    UIParticleEmitter() { SetRaycastTarget(false); }

    ParticleSimulation& Simulation() { return _simulation; }
    ParticleSettings& Settings() { return _simulation.Settings(); }

    void Play() { _simulation.Play(); }
    void Stop(bool clear = false) { _simulation.Stop(clear); }
    bool IsPlaying() const { return _simulation.IsEmitting(); }
    void SetEmissionRate(float rate) { _simulation.SetEmissionRate(rate); }

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    void SetSprite(const std::string& name) { _sprite = Sprite::Find(name); }
    // A UI object (its rectangle's centre) the particles fly to; empty turns it off.
    void SetAttractor(Ref<GameObject> target) { _attractor = target; }

    void Update() override;
    void OnDisable() override;
    void Draw(UIDrawContext& context, float alpha) override;

  private:
    ParticleSimulation _simulation;
    const Sprite* _sprite = nullptr;
    Ref<GameObject> _attractor;
};

}  // namespace engine
