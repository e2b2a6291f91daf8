/*
 * Imitates a mediation service without drawing anything. Starting and loading are queued on the
 * AppMainThread scheduler and end in the signals that real listeners use. Banners and MRECs also
 * have an entry in a map keyed by ad unit id, where loading and showing may happen in either
 * order; whichever comes second triggers the single impression.
 */
#include "services/ads/LocalAdNetwork.h"

#include <fmt/format.h>

#include "core/AppMainThread.h"
#include "platform/Engine.h"
#include "services/HV_Utils.h"

namespace HalvaneSDK {
namespace {

// The standard adaptive banner is about 50 dp tall on a 320 dp wide phone.
constexpr float BANNER_HEIGHT_PER_WIDTH = 50.f / 320.f;

std::unique_ptr<MediationService>& Slot() {
    static std::unique_ptr<MediationService> service = std::make_unique<LocalAdNetwork>();
    return service;
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        // Leaves the switch for the shared return, which also gives a value outside the enum a
        // name.
        case AdFormat::Mrec:
            break;
    }
    return "MREC";
}

MediationService& Mediation() {
    return *Slot();
}

void SetMediation(std::unique_ptr<MediationService> service) {
    Slot() = service ? std::move(service) : std::make_unique<LocalAdNetwork>();
}

LocalAdNetwork::LocalAdNetwork(float delaySeconds, bool failLoads)
    : _delaySeconds(delaySeconds), _failLoads(failLoads) {}

// Without a scheduler the action is dropped, and no signal follows. The weak pointer guards the
// queued lambdas, which hold a bare `this`.
void LocalAdNetwork::Later(std::function<void()> action) {
    AppMainThread* scheduler = AppMainThread::Instance();
    if (!scheduler) return;
    std::weak_ptr<bool> alive = _alive;
    scheduler->AddDelayAction(_delaySeconds, [alive, action = std::move(action)] {
        if (!alive.expired()) action();
    });
}

void LocalAdNetwork::InitializeSdk() {
    Later([this] {
        // Set before the signal, so listeners already see IsInitialized() as true.
        _initialized = true;
        OnSdkInitialized.Raise();
    });
}

void LocalAdNetwork::ShowMediationDebugger() {
    // The key itself stays out of the log; only its presence is told.
    HV_Utils::Log(fmt::format("local advert network: key {}, consent {}, do not sell {}, user {}",
                              _sdkKey.empty() ? "empty" : "set", _consent, _doNotSell, _userId));
}

void LocalAdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
    const double now =
        engine::Engine::HasCurrent() ? engine::Engine::Current().GetTime().TimeSinceStart() : 0;
    // Recorded when asked for, so loads that fail later are listed too. Without a running engine
    // the time is 0.
    _loads.push_back({format, adUnitId, now});
    Later([this, format, adUnitId] { FinishLoad(format, adUnitId); });
}

void LocalAdNetwork::FinishLoad(AdFormat format, const std::string& adUnitId) {
    AdFormatEvents& events = Events(format);
    // Checked at the end of the delay, so a change of the switch affects pending loads.
    if (_failLoads) {
        AdInfo failure = Info(format, adUnitId);
        failure.ErrorMessage = "no fill";
        events.OnAdLoadFailed.Raise(adUnitId, failure);
        return;
    }
    // Interstitial and rewarded units have no view entry and skip this. The flag is set before
    // OnAdLoaded, so a listener that shows the view at once already gets its impression reported,
    // and the call after the signal then does nothing.
    if (auto view = _views.find(adUnitId); view != _views.end()) view->second.loaded = true;
    events.OnAdLoaded.Raise(adUnitId, Info(format, adUnitId));
    ReportViewImpression(adUnitId);
}

void LocalAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition) {
    // Assigning a fresh View clears all flags, so creating the same unit again allows another
    // impression.
    _views[adUnitId] = {AdFormat::Banner};
    LoadAd(AdFormat::Banner, adUnitId);
}

void LocalAdNetwork::CreateMRec(const std::string& adUnitId, AdViewPosition) {
    _views[adUnitId] = {AdFormat::Mrec};
    LoadAd(AdFormat::Mrec, adUnitId);
}

void LocalAdNetwork::ShowAdView(AdFormat, const std::string& adUnitId) {
    auto view = _views.find(adUnitId);
    if (view == _views.end()) return;
    // Kept even when the load is still pending; FinishLoad then reports the impression.
    view->second.showing = true;
    ReportViewImpression(adUnitId);
}

void LocalAdNetwork::HideAdView(AdFormat, const std::string& adUnitId) {
    // Only the showing flag is cleared, so showing the view again reports no second impression.
    if (auto view = _views.find(adUnitId); view != _views.end()) view->second.showing = false;
}

bool LocalAdNetwork::IsShowing(const std::string& adUnitId) const {
    auto view = _views.find(adUnitId);
    return view != _views.end() && view->second.showing;
}

// Only the MREC is ever shown in this game; its one impression pays nothing here.
void LocalAdNetwork::ReportViewImpression(const std::string& adUnitId) {
    auto it = _views.find(adUnitId);
    if (it == _views.end()) return;
    View& view = it->second;
    if (!view.loaded || !view.showing || view.impressionReported) return;
    // Set before the signal, so a listener that calls ShowAdView again cannot cause a second
    // report.
    view.impressionReported = true;
    Events(view.format).OnAdRevenuePaid.Raise(adUnitId, Info(view.format, adUnitId));
}

AdInfo LocalAdNetwork::Info(AdFormat format, const std::string& adUnitId) const {
    return {NETWORK_NAME, adUnitId, AdFormatName(format), "", 0, ""};
}

float LocalAdNetwork::GetAdaptiveBannerHeight(float width) const {
    // A width of 320 gives 50, and 1080 gives 168.75.
    return width * BANNER_HEIGHT_PER_WIDTH;
}

}  // namespace HalvaneSDK
