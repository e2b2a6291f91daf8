#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/particles/ParticleSimulation.h"
#include "platform/render/Sprite.h"

namespace engine {

// Particles in the world, in world units about the object's position (they follow it). Each
// live particle is drawn by a sprite on a pooled child object.
class ParticleEmitter final : public Component {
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
    void SetSortingLayerName(std::string_view name);
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    ParticleSimulation _simulation;
    const Sprite* _sprite = nullptr;
    Ref<GameObject> _attractor;
    std::vector<Ref<GameObject>> _pool;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace engine
