#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Signal.h"

namespace HalvaneSDK {

// One loaded app-open advert. Its notifications arrive on the main thread.
class AppOpenAd {
  public:
    virtual ~AppOpenAd() = default;

    virtual bool CanShowAd() const = 0;
    virtual std::string ResponseInfo() const = 0;
    // The network that filled the advert.
    virtual std::string AdSourceId() const = 0;
    virtual std::string AdSourceName() const = 0;

    Signal<int64_t, const std::string&> OnAdPaid;  // value in micros, currency code
    Signal<> OnAdImpressionRecorded, OnAdClicked, OnAdFullScreenContentOpened,
        OnAdFullScreenContentClosed;
    Signal<const std::string&> OnAdFullScreenContentFailed;
};

// The app-open advert service.
class AppOpenAdService {
  public:
    using Loaded = std::function<void(std::unique_ptr<AppOpenAd> ad, const std::string& error)>;

    virtual ~AppOpenAdService() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    // Answers with an advert, or with none and the error.
    virtual void Load(const std::string& adUnitId, Loaded answer) = 0;
};

// The app-open service on this machine: starts and loads after a short delay of game time, or
// fails every load when told to.
class LocalAppOpenAds final : public AppOpenAdService {
  public:
    static constexpr float DEFAULT_DELAY_SECONDS = 0.5f;

    explicit LocalAppOpenAds(float delaySeconds = DEFAULT_DELAY_SECONDS, bool failLoads = false);

    void Initialize(std::function<void()> done) override;
    void Load(const std::string& adUnitId, Loaded answer) override;

    void SetFailLoads(bool fail) { _failLoads = fail; }
    const std::vector<std::string>& LoadedUnits() const { return _loads; }

  private:
    void Later(std::function<void()> action);

    float _delaySeconds;
    bool _failLoads;
    std::vector<std::string> _loads;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

AppOpenAdService& AppOpenAds();
// Null installs a fresh local stand-in.
void SetAppOpenAds(std::unique_ptr<AppOpenAdService> service);

}  // namespace HalvaneSDK
