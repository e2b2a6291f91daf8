#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Signal.h"
#include "platform/math/Math.h"

namespace HalvaneSDK {

enum class AdFormat { Interstitial, Rewarded, Banner, Mrec };

const char* AdFormatName(AdFormat format);

// What the mediation service says about one advert.
struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string Placement;
    double Revenue = 0;        // US dollars
    std::string ErrorMessage;  // why a load failed
};

enum class BannerPosition { TopCenter, BottomCenter };
enum class AdViewPosition { Centered, TopCenter, BottomCenter };

// The notifications of one advert format, each with the ad unit id and the advert's info.
struct AdFormatEvents {
    using Notification = Signal<const std::string&, const AdInfo&>;
    Notification OnAdLoaded, OnAdLoadFailed, OnAdDisplayed, OnAdDisplayFailed, OnAdClicked,
        OnAdHidden, OnAdReceivedReward, OnAdExpanded, OnAdCollapsed, OnAdRevenuePaid;
};

// The advert mediation service. Notifications arrive on the main thread.
class MediationService {
  public:
    virtual ~MediationService() = default;

    AdFormatEvents& Events(AdFormat format) { return _events[format]; }
    // Told once the service has started.
    Signal<> OnSdkInitialized;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void InitializeSdk() = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    // Banners and MRECs are views: created once, they load themselves.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void CreateMRec(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void ShowAdView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void HideAdView(AdFormat format, const std::string& adUnitId) = 0;
    // Height of an adaptive banner across `width` pixels.
    virtual float GetAdaptiveBannerHeight(float width) const = 0;

  private:
    std::map<AdFormat, AdFormatEvents> _events;
};

// The process's mediation service: the local stand-in network until another is installed.
MediationService& Mediation();
// Null installs a fresh local stand-in.
void SetMediation(std::unique_ptr<MediationService> service);

}  // namespace HalvaneSDK
