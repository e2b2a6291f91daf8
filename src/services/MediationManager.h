#pragma once

#include <functional>

#include "core/HV_Singleton.h"

namespace HalvaneSDK {

// The one way to adverts. In this game placements answer at once and show nothing: a rewarded
// placement earns its reward, an interstitial reports that nothing was shown, banners and MRECs
// stay hidden. Every given callback runs exactly once, before the call returns.
class MediationManager : public HV_Singleton<MediationManager> {
  public:
    using Callback = std::function<void(bool)>;

    void ShowInterstitials(bool isResume, const Callback& callBack, bool isSkipLevel);
    // True: the reward is earned and the caller grants it.
    void ShowRewarded(const Callback& callBack);
    void ShowBanner(bool isEnable);
    void ShowMrec(bool isEnable);

  protected:
    void Awake() override;
};

}  // namespace HalvaneSDK
