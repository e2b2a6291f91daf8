#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/Configs.h"
#include "game/progression/IRewardHandler.h"

// One skin of one part of the cook. Its id is its place in its slot's list; skin 0 is free.
class SkinDataSO : public IRewardHandler {
  public:
    const std::string& Preview() const { return _preview; }
    const std::string& SkinSprite() const { return _skinSprite; }
    const std::string& SkinName() const { return _skinName; }
    int Id() const { return _id; }
    Configs::SKIN_SLOT SkinSlot() const { return _skinSlot; }
    const std::string& LockText() const { return _lockText; }
    // Locked skins stay locked until their unlock key is 1.
    bool IsLocked() const;

    // "Unlock_HAT_3": the skin's slot by name, then its id.
    std::string UnlockKey() const;
    static std::string UnlockKey(Configs::SKIN_SLOT slot, int id);
    // "Notify_SkinSlotId_HAT_3": set once the owned skin has been looked at.
    std::string NotifyKey() const;

    // Unlocks the skin; the slot's chosen skin stays as it is.
    void HandleReward() const override;

    std::string _preview;
    std::string _skinSprite;
    std::string _skinName;
    int _id = 0;
    Configs::SKIN_SLOT _skinSlot = Configs::SKIN_SLOT::FACE;
    bool _isLocked = false;
    std::string _lockText;
};

// The skins of one slot, in id order.
struct OutfitAssets {
    Configs::SKIN_SLOT _slot = Configs::SKIN_SLOT::FACE;
    std::vector<SkinDataSO> _skinData;

    const std::vector<SkinDataSO>& SkinData() const { return _skinData; }
    // Null, with one line, outside the list.
    const SkinDataSO* GetSkin(int index) const;
};

// The shipped skin lists, one per slot in slot order; nothing (one line) when the asset is
// missing or does not keep every skin's id equal to its place.
std::optional<std::vector<OutfitAssets>> LoadOutfitAssets(const std::string& assetPath);

void from_json(const nlohmann::json& j, OutfitAssets& v);
