/*
 * Starts the advert formats and passes on the revenue they report. Awake collects the four format
 * components, InitializeMediation configures and starts the SDK, and the SDK's initialised event
 * then leads through OnSdkInitialized to InitAdsFormat. Each paid event becomes an impression
 * event, held back until the cloud services are ready, and a separate revenue report. Apart from
 * that, Update and OnApplicationFocus work out whether a return to the game counts as a resume.
 */
#include "services/MediationManager.h"

#include <fmt/format.h>

#include <variant>

#include "services/AdRevenue.h"
#include "services/CloudServicesManager.h"
#include "services/HV_Data.h"
#include "services/HV_Utils.h"
#include "services/ServicesSettings.h"
#include "services/ads/AdFormats.h"

namespace HalvaneSDK {
namespace {

// Subscribe walks this list, so a format left out of it would have its revenue go unheard.
constexpr AdFormat ALL_FORMATS[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner,
                                    AdFormat::Mrec};

// A component already on the object is reused, so running this on a prepared object adds no second
// one.
template <class T>
T* GetOrAdd(engine::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}

std::string ExtraText(const EventParameters& extra) {
    // The opening brace makes the size 1, so a larger size means an entry came before and a comma
    // is due. Two entries give "{ad_unit: x, ad_type: y}".
    std::string text = "{";
    for (const EventParameter& p : extra) {
        if (text.size() > 1) text += ", ";
        text +=
            p.name + ": " + std::visit([](const auto& v) { return fmt::format("{}", v); }, p.value);
    }
    return text + "}";
}

}  // namespace

void MediationManager::ShowInterstitials(bool /*isResume*/, const Callback& callBack,
                                         bool /*isSkipLevel*/) {
    // The request is counted and answered with false at once; no advert is displayed. The callback
    // runs inside this call, so callers must have their state ready beforehand.
    ++_interstitialRequests;
    if (callBack) callBack(false);
}

void MediationManager::ShowRewarded(const Callback& callBack) {
    // Answers true before returning, without displaying an advert.
    if (callBack) callBack(true);
}

void MediationManager::ShowBanner(bool /*isEnable*/) {}

void MediationManager::ShowMrec(bool /*isEnable*/) {}

const std::string& MediationManager::INTERSTITIAL_ID() {
    return Settings().interstitial.ForPlatform();
}
const std::string& MediationManager::REWARDED_ID() {
    return Settings().rewarded.ForPlatform();
}
const std::string& MediationManager::BANNER_ID() {
    return Settings().banner.ForPlatform();
}
const std::string& MediationManager::MREC_ID() {
    return Settings().mrec.ForPlatform();
}

// The components must be in place before the SDK reports that it is initialised, because
// InitAdsFormat skips a null one without a word. Keeping the object across scene loads keeps its
// subscriptions too.
void MediationManager::Awake() {
    engine::GameObject& object = GetGameObject();
    _interAd = GetOrAdd<Interstitials>(object);
    _rewardAd = GetOrAdd<Rewarded>(object);
    _bannerAd = GetOrAdd<Banner>(object);
    _mrecAd = GetOrAdd<Mrec>(object);
    engine::Engine::Current().DontDestroyOnLoad(object);
}

void MediationManager::Start() {
    _isSkipResumeAds = true;
    CloudServicesManager::onServicesInitSuccess.Add(
        {this, &MediationManager::OnCloudServicesReady});
    // InitializeMediation subscribes as well, so the order of the two does not matter; the second
    // call does nothing.
    Subscribe(true);
}

// Undoes what Start added. The handlers hold a plain `this`, so one left behind would call into a
// destroyed object.
void MediationManager::OnDestroy() {
    HV_Singleton::OnDestroy();
    CloudServicesManager::onServicesInitSuccess.Remove(
        {this, &MediationManager::OnCloudServicesReady});
    Subscribe(false);
    _isInitialize = false;
}

void MediationManager::Subscribe(bool add) {
    // Start and InitializeMediation both ask to add; without this check each paid event would be
    // reported twice.
    if (add == _subscribed) return;
    _subscribed = add;
    MediationService& service = Mediation();
    for (AdFormat format : ALL_FORMATS) {
        auto& paid = service.Events(format).OnAdRevenuePaid;
        if (add)
            paid.Add({this, &MediationManager::OnAdRevenuePaidEvent});
        else
            paid.Remove({this, &MediationManager::OnAdRevenuePaidEvent});
    }
    if (add)
        service.OnSdkInitialized.Add({this, &MediationManager::OnSdkInitialized});
    else
        service.OnSdkInitialized.Remove({this, &MediationManager::OnSdkInitialized});
}

void MediationManager::InitializeMediation() {
    HV_Utils::Log("InitializeMediation");
    // Listening comes before InitializeSdk, so an answer given during that call still reaches
    // OnSdkInitialized.
    Subscribe(true);
    MediationService& service = Mediation();
    service.SetSdkKey(Settings().mediationSdkKey);
    service.SetHasUserConsent(true);
    service.SetDoNotSell(false);
    service.SetUserId("USER_ID");
    service.InitializeSdk();
}

void MediationManager::OnSdkInitialized() {
    InitAdsFormat();
    if (Settings().mediationDebug) Mediation().ShowMediationDebugger();
}

void MediationManager::InitAdsFormat() {
    if (_rewardAd) _rewardAd->InitializeRewardedAds();
    // Rewarded adverts start whatever the switch says. With the stored switch off, the other three
    // formats are not started and _isInitialize stays false.
    if (!HV_Data::MediationEnableAd()) return;
    if (_interAd) _interAd->InitializeInterstitialAds();
    if (_bannerAd) _bannerAd->InitializeBannerAds(_isAdaptiveBanner, _bannerPosition);
    if (_mrecAd) _mrecAd->InitializeMRecAds(_mrectPosition);
    _isInitialize = true;
}

// One paid event makes two reports with the same revenue: the impression may wait for the cloud
// services, while the revenue report goes out at once.
void MediationManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info) {
    LogAdImpression({{"ad_platform", std::string("AppLovin")},
                     {"ad_source", info.NetworkName},
                     {"ad_unit_name", adUnitId},
                     {"ad_format", info.AdFormat},
                     {"value", info.Revenue},
                     {"currency", std::string("USD")}});
    LogAdRevenue(
        info.NetworkName, AD_REVENUE_NETWORK_APPLOVIN_MAX, info.Revenue, "USD",
        {{"ad_unit", adUnitId}, {"ad_type", info.AdFormat}, {"placement", info.Placement}});
}

void MediationManager::LogAdImpression(const EventParameters& parameters) {
    // Until the services are ready only the parameters are kept, without the time of the
    // impression; OnCloudServicesReady sends them in arrival order.
    if (CloudServicesManager::IsReady())
        CloudServicesManager::LogEventDirect("ad_impression", parameters);
    else
        _listTempImpressionData.push_back(parameters);
}

void MediationManager::LogAdRevenue(const std::string& networkName, const std::string& networkType,
                                    double revenue, const std::string& currency,
                                    const EventParameters& extra) {
    ReportAdRevenue(networkName, networkType, revenue, currency, extra);
    HV_Utils::Log(fmt::format(
        "==> Log ads revenue: NetworkName: {} - NetworkType: {} - Revenue: {} - Currency: {} - "
        "Dictionary: {}",
        networkName, networkType, revenue, currency, ExtraText(extra)));
}

void MediationManager::OnCloudServicesReady() {
    // The list is emptied before anything is sent, so an impression added during the loop cannot
    // disturb it, and a repeated call does not send the same ones again.
    const std::vector<EventParameters> waiting = std::move(_listTempImpressionData);
    _listTempImpressionData.clear();
    for (const EventParameters& parameters : waiting)
        CloudServicesManager::LogEventDirect("ad_impression", parameters);
}

// Focus lost for half a second of running frames means the game kept running behind a
// screenshot or an overlay: coming back is then no resume.
void MediationManager::Update() {
    // State 0 means focused, 1 focus lost and counting, 2 lost long enough. With frames of 0.25 s
    // the second one reaches half a second and sets 2. A suspended game runs no frames, so it
    // stays at 1 and its return counts as a resume.
    if (_stateCheckScreenShot != 1) return;
    _countTimeCheckScreenShot += engine::Engine::Current().GetTime().DeltaTime();
    if (_countTimeCheckScreenShot >= SCREENSHOT_SECONDS) _stateCheckScreenShot = 2;
}

void MediationManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        _countTimeCheckScreenShot = 0;
        _stateCheckScreenShot = 1;
        return;
    }
    // Read before the reset, since the decision below depends on how the absence ended. A return
    // while an advert is showing is not counted either.
    const int oldState = _stateCheckScreenShot;
    _countTimeCheckScreenShot = 0;
    _stateCheckScreenShot = 0;
    if (oldState != 2 && !_isShowingAds) StartRoutine(CheckResume());
}

// The check on return would show an advert; this game shows none there, so it only counts.
engine::Routine MediationManager::CheckResume() {
    ++_resumeChecks;
    // Makes the function a coroutine, which StartRoutine can then run although it waits for
    // nothing.
    co_return;
}

}  // namespace HalvaneSDK
