#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/particles/ParticleControls.h"
#include "platform/render/Sprite.h"

namespace engine {

// Particles in the world, in world units about the object's position (they follow it). Each
// live particle is drawn by a sprite on a pooled child object. The pool is filled when the
// emitter starts, with the scene, so playing it during a level allocates nothing.
class ParticleEmitter final : public Component, public ParticleControls {
  public:
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    void SetSortingLayerName(std::string_view name);
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void GrowPool(size_t size);

    std::vector<Ref<GameObject>> _pool;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace engine
