#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/HV_Singleton.h"
#include "services/EventSink.h"
#include "services/ads/MediationService.h"

namespace HalvaneSDK {

class Interstitials;
class Rewarded;
class Banner;
class Mrec;

// The one way to adverts. In this game placements answer at once and show nothing: a rewarded
// placement earns its reward, an interstitial reports that nothing was shown, banners and MRECs
// stay hidden. Every given callback runs exactly once, before the call returns.
//
// Behind the placements the mediation service still runs once the advert start gate calls
// InitializeMediation: the four formats start (an empty ad unit id leaves its format off), load
// and retry, and every paid impression is reported to analytics and attribution. Its object
// carries the four format components and lives for the whole run.
class MediationManager : public HV_Singleton<MediationManager> {
  public:
    using Callback = std::function<void(bool)>;

    // Seconds of running frames out of focus after which the app counts as having kept
    // running (a screenshot, a system overlay) rather than having been left.
    static constexpr float SCREENSHOT_SECONDS = 0.5f;

    void ShowInterstitials(bool isResume, const Callback& callBack, bool isSkipLevel);
    // True: the reward is earned and the caller grants it.
    void ShowRewarded(const Callback& callBack);
    void ShowBanner(bool isEnable);
    void ShowMrec(bool isEnable);

    static bool IsShowingAds() { return _isShowingAds; }
    // Interstitial placements asked for this run, shown or not (advert pacing is tested by it).
    int InterstitialRequests() const { return _interstitialRequests; }
    static bool IsInitialize() { return _isInitialize; }
    static bool IsSkipResumeAds() { return _isSkipResumeAds; }
    static void SetIsSkipResumeAds(bool value) { _isSkipResumeAds = value; }

    // Ad unit ids and the account key, from the services settings.
    static const std::string& INTERSTITIAL_ID();
    static const std::string& REWARDED_ID();
    static const std::string& BANNER_ID();
    static const std::string& MREC_ID();
    bool IsAdaptiveBanner() const { return _isAdaptiveBanner; }
    BannerPosition GetBannerPosition() const { return _bannerPosition; }
    AdViewPosition MrectPosition() const { return _mrectPosition; }

    // Called once by the advert start gate.
    void InitializeMediation();
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info);
    void LogAdImpression(const EventParameters& parameters);
    void LogAdRevenue(const std::string& networkName, const std::string& networkType,
                      double revenue, const std::string& currency, const EventParameters& extra);

    int StateCheckScreenShot() const { return _stateCheckScreenShot; }
    // Resume checks started by returning to the app (they end at once in this game).
    int ResumeChecks() const { return _resumeChecks; }
    size_t WaitingImpressions() const { return _listTempImpressionData.size(); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

  private:
    void OnSdkInitialized();
    void InitAdsFormat();
    void OnCloudServicesReady();
    void Subscribe(bool add);
    engine::Routine CheckResume();

    static inline bool _isShowingAds = false;
    static inline bool _isInitialize = false;
    static inline bool _isSkipResumeAds = false;

    std::vector<EventParameters> _listTempImpressionData;
    engine::Ref<Interstitials> _interAd;
    engine::Ref<Rewarded> _rewardAd;
    engine::Ref<Banner> _bannerAd;
    engine::Ref<Mrec> _mrecAd;
    bool _isAdaptiveBanner = true;
    int _interstitialRequests = 0;
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
    AdViewPosition _mrectPosition = AdViewPosition::Centered;
    bool _subscribed = false;
    float _countTimeCheckScreenShot = 0;
    int _stateCheckScreenShot = 0;
    int _resumeChecks = 0;
};

}  // namespace HalvaneSDK
