/*
 * Starts the four advert formats on the mediation service and answers its events. The full-screen
 * formats load as soon as they have an ad unit id and load again after each failure, waiting
 * longer each time. The banner and the MREC create a view and listen for clicks, which set the
 * skip-resume flag in MediationManager. Handlers are added at the start and removed in OnDestroy,
 * and _isInit records whether there are any to remove.
 */
#include "services/ads/AdFormats.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/render/RenderSystem.h"
#include "services/HV_Config.h"
#include "services/HV_Utils.h"
#include "services/MediationManager.h"
#include "services/SDKManager.h"

namespace HalvaneSDK {
namespace {

// A key that is empty leaves its format unstarted.
bool KeyMissing(const std::string& adUnitId, const char* name) {
    if (!adUnitId.empty()) return false;
    HV_Utils::Log(std::string(name) + " key empty, Aborting", engine::LogLevel::Warning);
    return true;
}

void SkipNextResume() {
    // The flag is static and shared by the whole process; none of the formats here clears it.
    MediationManager::SetIsSkipResumeAds(true);
}

}  // namespace

float FullScreenAdFormat::RetryDelay(int attempt) {
    // Two to the power of the attempt, held between 0 and 6: attempt 1 gives 2 s, attempt 3 gives
    // 8 s, and attempt 6 or later gives 64 s.
    return std::exp2(static_cast<float>(std::clamp(attempt, 0, LONGEST_RETRY_EXPONENT)));
}

void FullScreenAdFormat::Initialize(const std::string& adUnitId) {
    _adUnitId = adUnitId;
    if (KeyMissing(_adUnitId, _name)) return;
    // Subscribing comes before Load, so an answer raised during the LoadAd call still reaches the
    // handlers.
    Subscribe(true);
    HV_Utils::Log(std::string("Initialize ") + _name);
    _isInit = true;
    Load();
}

void FullScreenAdFormat::OnDestroy() {
    if (_isInit) Subscribe(false);
}

void FullScreenAdFormat::Subscribe(bool add) {
    AdFormatEvents& events = Mediation().Events(_format);
    if (add) {
        events.OnAdLoaded.Add({this, &FullScreenAdFormat::OnAdLoaded});
        events.OnAdLoadFailed.Add({this, &FullScreenAdFormat::OnAdLoadFailed});
    } else {
        // Removal names the same object and method pairs as the additions above; keep the two
        // lists in step.
        events.OnAdLoaded.Remove({this, &FullScreenAdFormat::OnAdLoaded});
        events.OnAdLoadFailed.Remove({this, &FullScreenAdFormat::OnAdLoadFailed});
    }
}

void FullScreenAdFormat::Load() {
    Mediation().LoadAd(_format, _adUnitId);
}

void FullScreenAdFormat::OnAdLoaded(const std::string& adUnitId, const AdInfo&) {
    // Events are raised per format, not per ad unit, so answers for another id are ignored.
    if (adUnitId != _adUnitId) return;
    // A success ends the run of failures, so the next failure waits 2 s again.
    _retryAttempt = 0;
    if (SDKManager* sdk = SDKManager::Instance()) sdk->PushAFEvent(_loadedEvent);
}

void FullScreenAdFormat::OnAdLoadFailed(const std::string& adUnitId, const AdInfo&) {
    if (adUnitId != _adUnitId) return;
    // Counted before the delay is worked out, so the first failure waits 2 s and not 1 s.
    ++_retryAttempt;
    StartRoutine(LoadAfter(RetryDelay(_retryAttempt)));
}

engine::Routine FullScreenAdFormat::LoadAfter(float seconds) {
    // The wait also separates a failure from the next load: a service that fails at once cannot
    // make Load and OnAdLoadFailed call each other without end.
    co_await engine::Wait::Seconds(seconds);
    Load();
}

Interstitials::Interstitials()
    : FullScreenAdFormat(AdFormat::Interstitial, "InterstitialAds",
                         HV_Config::AF_INTERS_API_CALLED) {}

void Interstitials::InitializeInterstitialAds() {
    Initialize(MediationManager::INTERSTITIAL_ID());
}

Rewarded::Rewarded()
    : FullScreenAdFormat(AdFormat::Rewarded, "RewardedAds", HV_Config::AF_REWARDED_API_CALLED) {}

void Rewarded::InitializeRewardedAds() {
    Initialize(MediationManager::REWARDED_ID());
}

void Banner::InitializeBannerAds(bool isAdaptive, BannerPosition position) {
    _bannerAdUnitId = MediationManager::BANNER_ID();
    if (KeyMissing(_bannerAdUnitId, "BannerAds")) return;
    MediationService& service = Mediation();
    service.CreateBanner(_bannerAdUnitId, position);
    service.SetBannerExtraParameter(_bannerAdUnitId, "adaptive_banner",
                                    isAdaptive ? "true" : "false");
    service.SetBannerBackgroundColor(_bannerAdUnitId, engine::Color{1, 1, 1, 1});
    service.Events(AdFormat::Banner).OnAdClicked.Add({this, &Banner::OnAdClicked});
    HV_Utils::Log("Initialize BannerAds");
    _isInit = true;
}

float Banner::GetBannerHeight() const {
    // The width is read at each call, so the height follows a change of output size.
    const float width =
        static_cast<float>(engine::RenderSystem::Current().GetRenderer().OutputSize().width);
    return Mediation().GetAdaptiveBannerHeight(width);
}

void Banner::OnAdClicked(const std::string&, const AdInfo&) {
    SkipNextResume();
}

void Banner::OnDestroy() {
    if (_isInit)
        Mediation().Events(AdFormat::Banner).OnAdClicked.Remove({this, &Banner::OnAdClicked});
}

void Mrec::InitializeMRecAds(AdViewPosition position) {
    _mrecAdUnitId = MediationManager::MREC_ID();
    if (KeyMissing(_mrecAdUnitId, "MrecAd")) return;
    Mediation().CreateMRec(_mrecAdUnitId, position);
    Mediation().Events(AdFormat::Mrec).OnAdClicked.Add({this, &Mrec::OnAdClicked});
    HV_Utils::Log("Initialize MRecAds");
    // Must be set before ShowMrec, which does nothing while it is false.
    _isInit = true;
    ShowMrec(true);
}

void Mrec::ShowMrec(bool isEnable) {
    if (!_isInit) return;
    if (isEnable)
        Mediation().ShowAdView(AdFormat::Mrec, _mrecAdUnitId);
    else
        Mediation().HideAdView(AdFormat::Mrec, _mrecAdUnitId);
}

void Mrec::OnAdClicked(const std::string&, const AdInfo&) {
    SkipNextResume();
}

void Mrec::OnDestroy() {
    if (_isInit) Mediation().Events(AdFormat::Mrec).OnAdClicked.Remove({this, &Mrec::OnAdClicked});
}

}  // namespace HalvaneSDK
