/*
 * Answers skin lookups by slot. GetSkin and GetSkins both go through Slot, so a bad slot ends as
 * null there. They search the lists given to SetOutfitAssets; Shipped keeps a separate static copy
 * and does not fill them.
 */
#include "game/cosmetics/AssetsManager.h"

#include "platform/log/Log.h"

const OutfitAssets* AssetsManager::Slot(Configs::SKIN_SLOT slot) const {
    const int index = static_cast<int>(slot);
    if (index < 0 || index >= static_cast<int>(_outfitAssets.size())) {
        engine::LogWarning("Invalid slot index: {0}. Valid range is 0 to {1}.", index,
                           static_cast<int>(_outfitAssets.size()) - 1);
        return nullptr;
    }
    return &_outfitAssets[static_cast<size_t>(index)];
}

const SkinDataSO* AssetsManager::GetSkin(Configs::SKIN_SLOT slot, int index) const {
    const OutfitAssets* skins = Slot(slot);
    return skins ? skins->GetSkin(index) : nullptr;
}

const std::vector<SkinDataSO>* AssetsManager::GetSkins(Configs::SKIN_SLOT slot) const {
    const OutfitAssets* skins = Slot(slot);
    return skins ? &skins->SkinData() : nullptr;
}

const std::vector<OutfitAssets>& AssetsManager::Shipped() {
    // A failed load is kept as an empty list, so later calls do not try again.
    static const std::vector<OutfitAssets> shipped =
        LoadOutfitAssets("data/OutfitAssets.json").value_or(std::vector<OutfitAssets>{});
    return shipped;
}
