#pragma once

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

// Where an outside service receives its events (the analytics service, the attribution service).
class EventSink {
  public:
    virtual ~EventSink() = default;
    virtual void Send(const std::string& name, const EventParameters& parameters) = 0;
};

// The process's analytics and attribution services: in-memory recorders until the app installs
// others (UseServices).
EventSink& Analytics();
EventSink& Attribution();
// Null installs a fresh in-memory recorder.
void SetAnalytics(std::unique_ptr<EventSink> sink);
void SetAttribution(std::unique_ptr<EventSink> sink);

}  // namespace HalvaneSDK
