#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/MediationService.h"

namespace HalvaneSDK {

// Stands in for the advert mediation service on this machine. It starts and loads after a
// short delay of game time, or fails every load when told to (to see the retries). An MREC
// view that is loaded and shown reports one impression, with revenue 0. Nothing is drawn.
class LocalAdNetwork final : public MediationService {
  public:
    static constexpr const char* NETWORK_NAME = "Local";
    static constexpr float DEFAULT_DELAY_SECONDS = 0.5f;

    struct LoadRequest {
        AdFormat format;
        std::string adUnitId;
        double gameTime;  // seconds of game time since the engine started
    };

    explicit LocalAdNetwork(float delaySeconds = DEFAULT_DELAY_SECONDS, bool failLoads = false);

    void SetFailLoads(bool fail) { _failLoads = fail; }
    const std::vector<LoadRequest>& LoadRequests() const { return _loads; }
    bool IsInitialized() const { return _initialized; }
    const std::string& SdkKey() const { return _sdkKey; }
    bool IsShowing(const std::string& adUnitId) const;

    void SetSdkKey(const std::string& key) override { _sdkKey = key; }
    void SetHasUserConsent(bool consent) override { _consent = consent; }
    void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
    void SetUserId(const std::string& id) override { _userId = id; }
    void InitializeSdk() override;
    void ShowMediationDebugger() override;

    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerExtraParameter(const std::string&, const std::string&,
                                 const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
    void CreateMRec(const std::string& adUnitId, AdViewPosition position) override;
    void ShowAdView(AdFormat format, const std::string& adUnitId) override;
    void HideAdView(AdFormat format, const std::string& adUnitId) override;
    float GetAdaptiveBannerHeight(float width) const override;

  private:
    struct View {
        AdFormat format;
        bool loaded = false;
        bool showing = false;
        bool impressionReported = false;
    };

    // Runs `action` after the delay unless this network is gone by then.
    void Later(std::function<void()> action);
    void FinishLoad(AdFormat format, const std::string& adUnitId);
    void ReportViewImpression(const std::string& adUnitId);
    AdInfo Info(AdFormat format, const std::string& adUnitId) const;

    float _delaySeconds;
    bool _failLoads;
    std::string _sdkKey, _userId;
    bool _consent = false, _doNotSell = false, _initialized = false;
    std::vector<LoadRequest> _loads;
    std::map<std::string, View> _views;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace HalvaneSDK
