#pragma once

#include <vector>

#include "core/Configs.h"
#include "core/Singleton.h"
#include "game/cosmetics/SkinDataSO.h"

// The scene's skin lists, entry i holding the skins of slot i.
class AssetsManager : public Singleton<AssetsManager> {
  public:
    void SetOutfitAssets(std::vector<OutfitAssets> outfitAssets) {
        _outfitAssets = std::move(outfitAssets);
    }

    // Null, with one warning, for a slot outside the list; null (logged) for an index outside
    // the slot's skins.
    const SkinDataSO* GetSkin(Configs::SKIN_SLOT slot, int index) const;
    const std::vector<SkinDataSO>* GetSkins(Configs::SKIN_SLOT slot) const;

    // The shipped lists (assets/data/OutfitAssets.json), read once.
    static const std::vector<OutfitAssets>& Shipped();

  private:
    const OutfitAssets* Slot(Configs::SKIN_SLOT slot) const;

    std::vector<OutfitAssets> _outfitAssets;
};
