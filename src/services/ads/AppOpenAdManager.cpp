/*
 * Holds one app open advert at a time and reports what it earns. InitAOA starts the advert
 * service, whose answer triggers the first load; OnAdLoaded then stores the advert with an expiry
 * time and subscribes to its events. When the advert closes or fails to open, the next load
 * begins. A paid impression goes to analytics, at once or after waiting until that service is
 * ready, and separately to the advert revenue report.
 */
#include "services/ads/AppOpenAdManager.h"

#include <SDL_platform.h>
#include <fmt/format.h>

#include <cstring>

#include "services/AdRevenue.h"
#include "services/CloudServicesManager.h"
#include "services/HV_Utils.h"
#include "services/ServicesSettings.h"

namespace HalvaneSDK {
namespace {

engine::Ticks Now() {
    // UTC ticks keep the expiry test independent of the device's time zone.
    return engine::Clock().NowUtcTicks();
}

}  // namespace

void AppOpenAdManager::Awake() {
    Singleton::Awake();
    engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
}

void AppOpenAdManager::OnDestroy() {
    Singleton::OnDestroy();
    _appOpenAd.reset();
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    OnAppStateChanged(paused ? AppState::Background : AppState::Foreground);
}

void AppOpenAdManager::OnAppStateChanged(AppState state) {
    HV_Utils::Log(std::string(" AOA: App State changed to : ") +
                  (state == AppState::Foreground ? "Foreground" : "Background"));
    _isForeground = state == AppState::Foreground;
}

Signal<>& AppOpenAdManager::OnAdClosed() {
    // A function static belongs to no instance, so listeners can subscribe before a manager exists
    // and stay subscribed after it is destroyed.
    static Signal<> closed;
    return closed;
}

bool AppOpenAdManager::IsAdTimeValid() const {
    return Now() < _expireTime;
}

bool AppOpenAdManager::IsAdAvailable() const {
    // The null test comes first and guards the call after it. An advert that could still be shown
    // counts as unavailable once its time has run out.
    return _appOpenAd && _appOpenAd->CanShowAd() && IsAdTimeValid();
}

// Every platform but the iPhone uses the Android unit, as the desktop editor does.
void AppOpenAdManager::InitAOA() {
    _isAndroid = std::strcmp(SDL_GetPlatform(), "iOS") != 0;
    HV_Utils::Log(" AOA: Initializing");
    // The service may answer after this component is destroyed; the Ref then tests false and the
    // callback does nothing.
    engine::Ref<AppOpenAdManager> self(this);
    AppOpenAds().Initialize([self] {
        if (!self) return;
        HV_Utils::Log(" AOA: Initialized");
        self->LoadAppOpenAd();
    });
}

void AppOpenAdManager::LoadAppOpenAd() {
    // The old advert is dropped before the request, so IsAdAvailable is false until a new one
    // arrives, and remains so if no id is found.
    _appOpenAd.reset();
    HV_Utils::Log(" AOA: Loading the app open ad.");
    const AdUnitIds& ids = Settings().appOpen;
    // A copy, because the test id may replace it. On an iPhone with an empty iOS id the test unit
    // is loaded; if that is empty too, no request is made.
    std::string adUnitId = _isAndroid ? ids.android : ids.ios;
    if (adUnitId.empty()) adUnitId = Settings().appOpenTestUnitId;
    if (adUnitId.empty()) {
        HV_Utils::Log("AppOpenAd key empty, Aborting", engine::LogLevel::Warning);
        return;
    }
    engine::Ref<AppOpenAdManager> self(this);
    AppOpenAds().Load(adUnitId, [self](std::unique_ptr<AppOpenAd> ad, const std::string& error) {
        if (self) self->OnAdLoaded(std::move(ad), error);
    });
}

void AppOpenAdManager::OnAdLoaded(std::unique_ptr<AppOpenAd> ad, const std::string& error) {
    // A null advert is the sign of a failed load; nothing is stored, so IsAdAvailable stays false.
    if (!ad) {
        HV_Utils::Log("app open ad failed to load an ad with error : " + error);
        return;
    }
    HV_Utils::Log("!===> AOA: App open ad loaded with response : " + ad->ResponseInfo(),
                  engine::LogLevel::Warning);
    // Freshness counts from the arrival of the advert, not from the request.
    _expireTime = Now() + FRESH_FOR;
    // Stored before subscribing, because LogAdImpression reads the advert's source from
    // _appOpenAd.
    _appOpenAd = std::move(ad);
    Subscribe(*_appOpenAd);
}

void AppOpenAdManager::Subscribe(AppOpenAd& ad) {
    ad.OnAdPaid.Add({this, &AppOpenAdManager::LogAdImpression});
    ad.OnAdImpressionRecorded.Add(
        {this, "impression", [] { HV_Utils::Log(" AOA: App open ad recorded an impression."); }});
    ad.OnAdClicked.Add({this, "clicked", [] { HV_Utils::Log(" AOA: App open ad was clicked."); }});
    ad.OnAdFullScreenContentOpened.Add({this, &AppOpenAdManager::OnAdFullScreenContentOpened});
    ad.OnAdFullScreenContentClosed.Add({this, &AppOpenAdManager::OnAdFullScreenContentClosed});
    ad.OnAdFullScreenContentFailed.Add({this, &AppOpenAdManager::OnAdFullScreenContentFailed});
}

void AppOpenAdManager::OnAdFullScreenContentOpened() {
    HV_Utils::Log(" AOA: App open ad full screen content opened.");
    _isDisplayed = true;
}

void AppOpenAdManager::OnAdFullScreenContentClosed() {
    // Listeners are told before the reload, which drops the advert that has just closed.
    OnAdClosed().Raise();
    HV_Utils::Log(" AOA: App open ad full screen content closed.");
    LoadAppOpenAd();
}

void AppOpenAdManager::OnAdFullScreenContentFailed(const std::string& error) {
    HV_Utils::Log("!===> AOA: App open ad failed to open full screen content with error : " + error,
                  engine::LogLevel::Warning);
    LoadAppOpenAd();
}

void AppOpenAdManager::LogAdImpression(int64_t valueMicros, const std::string& currencyCode) {
    // The service reports millionths of a currency unit: 12,500 micros become 0.0125.
    const double value = static_cast<double>(valueMicros) / 1'000'000;
    // With no advert held, the source fields are sent as empty text.
    const std::string sourceId = _appOpenAd ? _appOpenAd->AdSourceId() : "";
    const std::string sourceName = _appOpenAd ? _appOpenAd->AdSourceName() : "";
    // Written as it stands, braces unfilled: the log readers match this exact text.
    HV_Utils::Log(" AOA: Impression Data Value {value.GetType()} {value}");
    EventParameters parameters = {{"ad_platform", std::string("Admob")},
                                  {"ad_source", sourceName},
                                  {"ad_unit_name", sourceId},
                                  {"ad_format", std::string("Open Ads")},
                                  {"value", value},
                                  {"currency", currencyCode}};
    if (CloudServicesManager::IsReady()) {
        HV_Utils::Log(" AOA: Sending ad_impression");
        CloudServicesManager::LogEventDirect("ad_impression", parameters);
    } else {
        // The routine outlives this call, so it takes its parameters by value; a reference would
        // dangle after the first wait.
        StartRoutine(ResendImpression(FIRST_RESEND_SECONDS, parameters));
    }
    // The revenue report gets a copy with the value as text, such as "0.0125", while the analytics
    // event keeps it as a number.
    EventParameters extra = parameters;
    for (EventParameter& p : extra)
        if (p.name == "value") p.value = fmt::format("{}", value);
    // Reported once and at once, whether or not analytics is ready; the resend routine repeats
    // only the ad_impression event.
    ReportAdRevenue(sourceName, AD_REVENUE_NETWORK_GOOGLE_ADMOB, value, currencyCode, extra);
    HV_Utils::Log(
        fmt::format(" AOA: Log adRevenue - adSourceName {0} - value {1} - currencyCode {2}",
                    sourceName, value, currencyCode));
}

// Waits 2, 4, 8 … seconds of game time until the analytics service is ready.
engine::Routine AppOpenAdManager::ResendImpression(float delay, EventParameters parameters) {
    while (true) {
        HV_Utils::Log(
            fmt::format(" AOA: analytics not ready, resending ad_impression in {} s", delay));
        co_await engine::Wait::Seconds(delay);
        // Readiness is tested only after a wait. With waits of 2, 4 and 8 s the tests fall at 2, 6
        // and 14 s, so a service ready at 7 s gets the event at 14 s.
        if (CloudServicesManager::IsReady()) {
            CloudServicesManager::LogEventDirect("ad_impression", parameters);
            co_return;
        }
        // The delay has no upper limit, and the loop ends only when the event is sent or the
        // routine is stopped from outside.
        delay *= 2;
    }
}

}  // namespace HalvaneSDK
