/*
 * Keeps one skin name per slot and merges the named skins into a single skin for the skeleton on
 * the same object. Awake fills the map from the player's current choices and draws. While the
 * component is enabled, an outfit event replaces one entry and then rebuilds the whole skin from
 * the map.
 */
#include "game/cosmetics/CharacterAnimation.h"

#include <array>

#include "core/EventManager.h"
#include "game/cosmetics/AssetsManager.h"
#include "game/progression/UserData.h"
#include "platform/object/GameObject.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"

using namespace engine;

namespace {

// OnOutfitChange uses this list's size as the upper bound for slot numbers before casting them, so
// the list and the enum values must stay in step.
constexpr std::array SLOTS{Configs::SKIN_SLOT::FACE, Configs::SKIN_SLOT::GRILLER,
                           Configs::SKIN_SLOT::HAT, Configs::SKIN_SLOT::OUTFIT};

// The skeleton skin of the slot's chosen skin; empty when the assets have none.
std::string ChosenSkinName(Configs::SKIN_SLOT slot) {
    const AssetsManager* assets = AssetsManager::Instance();
    const SkinDataSO* skin =
        assets ? assets->GetSkin(slot, UserData::GetCurrentSkin(slot)) : nullptr;
    return skin ? skin->SkinName() : std::string();
}

}  // namespace

SkeletonPlayer* CharacterAnimation::Animation() {
    // The world skeleton wins if the object has both kinds; with neither, the result is null and
    // Redraw does nothing.
    if (auto* world = GetGameObject().GetComponent<SkeletonAnimation>()) return world;
    return GetGameObject().GetComponent<SkeletonGraphic>();
}

void CharacterAnimation::Awake() {
    BuildSkinConfig();
    Redraw();
}

void CharacterAnimation::OnEnable() {
    // The owner and the key "outfit" identify the handler, so OnDisable can remove it without
    // holding the lambda.
    EventManager::OnOutfitChange.Add({this, "outfit", [this](int slot) { OnOutfitChange(slot); }});
}

void CharacterAnimation::OnDisable() {
    EventManager::OnOutfitChange.Remove({this, "outfit"});
}

void CharacterAnimation::BuildSkinConfig() {
    _skinConfig.clear();
    for (Configs::SKIN_SLOT slot : SLOTS) _skinConfig[slot] = ChosenSkinName(slot);
}

void CharacterAnimation::Redraw() {
    SkeletonPlayer* animation = Animation();
    Skeleton* skeleton = animation ? animation->GetSkeleton() : nullptr;
    if (!skeleton) return;
    Skin combined(COMBINED_SKIN);
    // A name the skeleton lacks is left out; the other parts still show.
    for (const auto& [slot, name] : _skinConfig)
        if (const Skin* part = animation->GetSkeletonData()->FindSkin(name))
            combined.AddSkin(*part);
    skeleton->SetSkin(combined);
    // Resetting the slots lets them take their attachments from the new skin. It also undoes what
    // the animation had set on them, so the current animation state is applied again straight
    // after.
    skeleton->SetSlotsToSetupPose();
    if (const AnimationState* state = animation->GetAnimationState()) state->Apply(*skeleton);
}

void CharacterAnimation::OnOutfitChange(int slot) {
    if (slot < 0 || slot >= static_cast<int>(SLOTS.size())) return;
    // An empty map is filled whole first; otherwise the redraw would dress the cook in the changed
    // slot alone.
    if (_skinConfig.empty()) BuildSkinConfig();
    const auto changed = static_cast<Configs::SKIN_SLOT>(slot);
    _skinConfig[changed] = ChosenSkinName(changed);
    Redraw();
}
