#pragma once

#include <map>
#include <string>

#include "core/Configs.h"
#include "platform/object/Component.h"

namespace engine {
class SkeletonPlayer;
}  // namespace engine

// Dresses the cook on its object (world or canvas skeleton) in the chosen skin of every slot,
// combined into one skin, and dresses it again when a slot's choice changes.
class CharacterAnimation : public engine::Component {
  public:
    static constexpr const char* COMBINED_SKIN = "combined-skin";

    // The skeleton skin name per slot, in slot order.
    const std::map<Configs::SKIN_SLOT, std::string>& SkinConfig() const { return _skinConfig; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void BuildSkinConfig();
    void Redraw();
    void OnOutfitChange(int slot);
    engine::SkeletonPlayer* Animation();

    std::map<Configs::SKIN_SLOT, std::string> _skinConfig;
};
