/*
 * Finds the sprite a skeleton shows in a slot, trying the object's SkeletonAnimation before a
 * SkeletonGraphic among its children.
 */
#include "cook_look.h"

#include "platform/object/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

using namespace engine;

std::string WornSprite(GameObject* object, const char* slot) {
    SkeletonPlayer* player = nullptr;
    if (auto* world = object->GetComponent<SkeletonAnimation>())
        player = world;
    else
        player = object->GetComponentInChildren<SkeletonGraphic>();
    const Skeleton* skeleton = player ? player->GetSkeleton() : nullptr;
    // A missing player, a missing skeleton and an empty slot all read as empty text.
    if (!skeleton) return "";
    const RegionAttachment* a = skeleton->GetAttachment(skeleton->Data().FindSlot(slot));
    return a ? a->sprite : "";
}
