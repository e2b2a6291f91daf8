#pragma once

#include <memory>
#include <string>

#include "core/Signal.h"
#include "core/Singleton.h"
#include "platform/routine/Routine.h"
#include "platform/time/WallClock.h"
#include "services/EventSink.h"
#include "services/ads/AppOpenAdService.h"

namespace HalvaneSDK {

// Keeps one app-open advert loaded and fresh, tracks whether the app is in the foreground, and
// reports the revenue of app-open impressions. In this game the advert is never shown.
class AppOpenAdManager : public Singleton<AppOpenAdManager> {
  public:
    static constexpr engine::Ticks FRESH_FOR = 4 * engine::kTicksPerHour;
    static constexpr float FIRST_RESEND_SECONDS = 2;

    enum class AppState { Foreground, Background };

    // Starts the service; called by the advert start gate.
    void InitAOA();
    void LoadAppOpenAd();
    // Does nothing: this game shows no app-open advert.
    void ShowAppOpenAd() {}

    // Told when an app-open advert has closed, before the next one loads: the loading screen
    // finishes at once. Static, since the screen starts before the advert service does.
    static Signal<>& OnAdClosed();

    // A loaded advert the service can show, loaded less than four hours ago.
    bool IsAdAvailable() const;
    bool IsAdTimeValid() const;
    bool IsForeground() const { return _isForeground; }
    bool IsDisplayed() const { return _isDisplayed; }
    AppOpenAd* LoadedAd() const { return _appOpenAd.get(); }

  protected:
    void Awake() override;
    void OnDestroy() override;
    // The platform tells app-state changes through the engine's pause step.
    void OnApplicationPause(bool paused) override;

  private:
    void OnAppStateChanged(AppState state);
    void OnAdLoaded(std::unique_ptr<AppOpenAd> ad, const std::string& error);
    void Subscribe(AppOpenAd& ad);
    void LogAdImpression(int64_t valueMicros, const std::string& currencyCode);
    void OnAdFullScreenContentOpened();
    void OnAdFullScreenContentClosed();
    void OnAdFullScreenContentFailed(const std::string& error);
    engine::Routine ResendImpression(float delay, EventParameters parameters);

    engine::Ticks _expireTime = 0;
    std::unique_ptr<AppOpenAd> _appOpenAd;
    bool _isAndroid = true;
    bool _isDisplayed = false;
    bool _isForeground = true;
};

}  // namespace HalvaneSDK
