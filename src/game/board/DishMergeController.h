#pragma once

#include "platform/object/Component.h"
#include "platform/particles/ParticleEmitter.h"

// The dish that carries the skewers of a merge off the board, with its burst of sparks.
class DishMergeController : public engine::Component {
  public:
    void SetEffect(engine::ParticleEmitter* effect) { _effect = effect; }
    void ActiveEffect();

  private:
    engine::Ref<engine::ParticleEmitter> _effect;
};
