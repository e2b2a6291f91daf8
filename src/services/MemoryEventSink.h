#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/EventSink.h"

namespace HalvaneSDK {

// Keeps every event it receives, in order; for tests and for runs without a data folder.
class MemoryEventSink final : public EventSink {
  public:
    struct Event {
        std::string name;
        EventParameters parameters;

        bool operator==(const Event&) const = default;
    };

    void Send(const std::string& name, const EventParameters& parameters) override {
        _events.push_back({name, parameters});
    }

    // A test holds the start-up check's answer, then gives it.
    void HoldDependencies() { _holdDependencies = true; }
    void AnswerDependencies(DependencyStatus status) {
        _holdDependencies = false;
        if (DependencyAnswer answer = std::exchange(_heldAnswer, {})) answer(status);
    }
    void CheckAndFixDependencies(DependencyAnswer answer) override {
        if (_holdDependencies)
            _heldAnswer = std::move(answer);
        else
            answer(DependencyStatus::Available);
    }

    const std::vector<Event>& Events() const { return _events; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& e : _events) names.push_back(e.name);
        return names;
    }

  private:
    std::vector<Event> _events;
    bool _holdDependencies = false;
    DependencyAnswer _heldAnswer;
};

}  // namespace HalvaneSDK
