#pragma once

#include <cstdint>

#include "platform/object/Component.h"
#include "platform/physics/Layers.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// A group transparency for world sprites: setting Alpha fades every sprite below the object on
// the group's layers and switches the colliders below it by the group's input settings.
class SpriteGroup : public engine::Component {
  public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    uint32_t LayerMask() const { return _layer; }
    void SetLayerMask(uint32_t mask) { _layer = mask; }

    // Whether the sprite object's layer (not its sorting layer) is in the mask.
    static bool IsSortingLayerInLayerMask(const engine::SpriteRenderer& sprite, uint32_t mask);

  private:
    void Refresh();

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    uint32_t _layer = engine::Layers::ALL;
};
