#pragma once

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
};

// The process's analytics and attribution services: in-memory recorders until the app installs
// others (UseServices).
EventSink& Analytics();
EventSink& Attribution();
// Null installs a fresh in-memory recorder.
void SetAnalytics(std::unique_ptr<EventSink> sink);
void SetAttribution(std::unique_ptr<EventSink> sink);

}  // namespace HalvaneSDK
