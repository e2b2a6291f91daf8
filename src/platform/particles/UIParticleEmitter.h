#pragma once

#include <string>

#include "platform/object/GameObject.h"
#include "platform/particles/ParticleControls.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIDrawContext.h"

namespace engine {

// Particles on a UI canvas, in canvas units about the object's pivot, on real time so they
// run while the game is paused behind a popup. The attractor is a UI object: its rectangle's
// centre.
class UIParticleEmitter final : public Graphic, public ParticleControls {
  public:
    UIParticleEmitter() { SetRaycastTarget(false); }

    void Update() override;
    void OnDisable() override;
    void Draw(UIDrawContext& context, float alpha) override;

  private:
    UIMesh _mesh;  // rebuilt every frame in the same storage
};

}  // namespace engine
