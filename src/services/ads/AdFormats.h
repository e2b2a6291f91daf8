#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "services/ads/MediationService.h"

namespace HalvaneSDK {

// A full-screen format (interstitial or rewarded) that keeps one advert loading: a failed load
// is tried again after 2, 4, 8, 16, 32 and then 64 s of game time, without end.
class FullScreenAdFormat : public engine::Component {
  public:
    static constexpr int LONGEST_RETRY_EXPONENT = 6;

    bool IsInit() const { return _isInit; }
    int RetryAttempt() const { return _retryAttempt; }
    // Seconds before the next load after `attempt` failures in a row.
    static float RetryDelay(int attempt);

  protected:
    FullScreenAdFormat(AdFormat format, const char* name, const char* loadedEvent)
        : _format(format), _name(name), _loadedEvent(loadedEvent) {}
    void Initialize(const std::string& adUnitId);
    void OnDestroy() override;

  private:
    void Load();
    void OnAdLoaded(const std::string& adUnitId, const AdInfo& info);
    void OnAdLoadFailed(const std::string& adUnitId, const AdInfo& info);
    engine::Routine LoadAfter(float seconds);
    void Subscribe(bool add);

    AdFormat _format;
    const char* _name;
    const char* _loadedEvent;
    std::string _adUnitId;
    int _retryAttempt = 0;
    bool _isInit = false;
};

class Interstitials : public FullScreenAdFormat {
  public:
    Interstitials();
    void InitializeInterstitialAds();
};

class Rewarded : public FullScreenAdFormat {
  public:
    Rewarded();
    void InitializeRewardedAds();
};

class Banner : public engine::Component {
  public:
    bool IsInit() const { return _isInit; }
    void InitializeBannerAds(bool isAdaptive, BannerPosition position);
    // The service's adaptive banner height across the whole screen width.
    float GetBannerHeight() const;

  protected:
    void OnDestroy() override;

  private:
    void OnAdClicked(const std::string& adUnitId, const AdInfo& info);

    std::string _bannerAdUnitId;
    bool _isInit = false;
};

class Mrec : public engine::Component {
  public:
    bool IsInit() const { return _isInit; }
    void InitializeMRecAds(AdViewPosition position);
    // Shows or hides the view; nothing before the format started.
    void ShowMrec(bool isEnable);

  protected:
    void OnDestroy() override;

  private:
    void OnAdClicked(const std::string& adUnitId, const AdInfo& info);

    std::string _mrecAdUnitId;
    bool _isInit = false;
};

}  // namespace HalvaneSDK
