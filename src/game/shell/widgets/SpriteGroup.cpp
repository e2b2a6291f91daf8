/*
 * Applies one alpha to the sprites below the object and switches the colliders there. Only
 * SetAlpha triggers the refresh; the other setters just store their value until then.
 */
#include "game/shell/widgets/SpriteGroup.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

bool SpriteGroup::IsSortingLayerInLayerMask(const SpriteRenderer& sprite, uint32_t mask) {
    return (mask & Layers::Mask(sprite.GetGameObject().Layer())) != 0;
}

void SpriteGroup::SetAlpha(float alpha) {
    _alpha = alpha;
    Refresh();
}

void SpriteGroup::Refresh() {
    for (SpriteRenderer* sprite : GetGameObject().GetComponentsInChildren<SpriteRenderer>(true))
        if (IsSortingLayerInLayerMask(*sprite, _layer))
            sprite->SetColor(sprite->GetColor().WithAlpha(_alpha));
    // Colliders ignore the layer mask and need both flags set.
    for (Collider2D* collider : GetGameObject().GetComponentsInChildren<Collider2D>(true))
        collider->SetEnabled(_blocksRaycasts && _interactable);
}
