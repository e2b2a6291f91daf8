#pragma once

#include <string>
#include <vector>

#include "platform/object/Component.h"

class SkinDataSO;

// The chores of every start that must be done before any menu shows: the frame settings, the
// cook's default skins (unlocked and already seen so they never show a badge) and the daily
// gift's validity check.
class StartUpManager : public engine::Component {
  public:
    void SetSkinsDefault(std::vector<const SkinDataSO*> skins) { skinsDefault = std::move(skins); }
    void Awake() override;
    void UnlockDefaultSkin();
    // "Notify_SkinSlotId_HAT_3": set once the skin has been seen.
    static std::string NotifyKey(const SkinDataSO& skin);

  private:
    std::vector<const SkinDataSO*> skinsDefault;
};
