#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace HalvaneSDK {

// One named value sent with an event: a text or a number.
struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;

    bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

// What a service's start-up check found: whether what it needs on the device is there.
enum class DependencyStatus {
    Available,
    UnavailableMissing,
    UnavailableUpdating,
    UnavailableOther
};

const char* DependencyStatusName(DependencyStatus status);

// Where an outside service receives its events (the analytics service, the attribution service).
class EventSink {
  public:
    using DependencyAnswer = std::function<void(DependencyStatus)>;

    virtual ~EventSink() = default;
    virtual void Send(const std::string& name, const EventParameters& parameters) = 0;
    // Checks, and fixes where it can, what the service needs; the answer comes on the main
    // thread. The local services need nothing and answer at once.
    virtual void CheckAndFixDependencies(DependencyAnswer answer) {
        answer(DependencyStatus::Available);
    }

    // The set-up the game gives a service at start. The local services keep it as told: they
    // have no host to reach, no sessions to end and no separate revenue module.
    // How long without events ends a session (the analytics service).
    void SetSessionTimeout(std::chrono::seconds timeout) { _sessionTimeout = timeout; }
    std::chrono::seconds SessionTimeout() const { return _sessionTimeout; }
    // Where the service sends: a host prefix and its domain (the attribution service).
    void SetHost(std::string prefix, std::string domain) {
        _hostPrefix = std::move(prefix);
        _hostDomain = std::move(domain);
    }
    const std::string& HostPrefix() const { return _hostPrefix; }
    const std::string& HostDomain() const { return _hostDomain; }
    // Started on its own, for a service the game initialises and never sends to.
    void Initialize() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }
    // The attribution service's advert-revenue module.
    void StartAdRevenue() { _adRevenueStarted = true; }
    bool IsAdRevenueStarted() const { return _adRevenueStarted; }

  private:
    std::chrono::seconds _sessionTimeout{0};
    std::string _hostPrefix, _hostDomain;
    bool _initialized = false;
    bool _adRevenueStarted = false;
};

// The process's analytics and attribution services: in-memory recorders until the app installs
// others (UseServices).
EventSink& Analytics();
EventSink& Attribution();
// A second analytics service, only ever initialised.
EventSink& SecondAnalytics();
// Null installs a fresh in-memory recorder.
void SetAnalytics(std::unique_ptr<EventSink> sink);
void SetAttribution(std::unique_ptr<EventSink> sink);
void SetSecondAnalytics(std::unique_ptr<EventSink> sink);

}  // namespace HalvaneSDK
