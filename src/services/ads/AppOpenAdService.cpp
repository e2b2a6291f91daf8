/*
 * Holds the process's app-open advert service and the local one it starts with. A load is recorded
 * at once and answered later through the AppMainThread scheduler, with either an advert or the
 * error "no fill". Delayed actions are tied to the life of the service that queued them.
 */
#include "services/ads/AppOpenAdService.h"

#include <fmt/format.h>

#include "core/AppMainThread.h"

namespace HalvaneSDK {
namespace {

class LocalAppOpenAd final : public AppOpenAd {
  public:
    explicit LocalAppOpenAd(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

    bool CanShowAd() const override { return true; }
    std::string ResponseInfo() const override {
        return fmt::format("{{ adapter: local, ad unit: {} }}", _adUnitId);
    }
    std::string AdSourceId() const override { return "local"; }
    std::string AdSourceName() const override { return "Local"; }

  private:
    std::string _adUnitId;
};

std::unique_ptr<AppOpenAdService>& Slot() {
    static std::unique_ptr<AppOpenAdService> service = std::make_unique<LocalAppOpenAds>();
    return service;
}

}  // namespace

LocalAppOpenAds::LocalAppOpenAds(float delaySeconds, bool failLoads)
    : _delaySeconds(delaySeconds), _failLoads(failLoads) {}

// Without a scheduler the action is dropped, so the caller gets no answer at all. The weak pointer
// expires with the service, which keeps an action holding `this` from running after it.
void LocalAppOpenAds::Later(std::function<void()> action) {
    AppMainThread* scheduler = AppMainThread::Instance();
    if (!scheduler) return;
    std::weak_ptr<bool> alive = _alive;
    scheduler->AddDelayAction(_delaySeconds, [alive, action = std::move(action)] {
        if (!alive.expired()) action();
    });
}

void LocalAppOpenAds::Initialize(std::function<void()> done) {
    Later(std::move(done));
}

void LocalAppOpenAds::Load(const std::string& adUnitId, Loaded answer) {
    _loads.push_back(adUnitId);
    Later([this, adUnitId, answer = std::move(answer)] {
        // Read when the delay ends, so SetFailLoads also decides loads already under way.
        if (_failLoads)
            answer(nullptr, "no fill");
        else
            answer(std::make_unique<LocalAppOpenAd>(adUnitId), "");
    });
}

AppOpenAdService& AppOpenAds() {
    return *Slot();
}

// Replacing the service destroys the old one, so a reference from AppOpenAds() must not be kept
// across this call.
void SetAppOpenAds(std::unique_ptr<AppOpenAdService> service) {
    Slot() = service ? std::move(service) : std::make_unique<LocalAppOpenAds>();
}

}  // namespace HalvaneSDK
