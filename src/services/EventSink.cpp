/*
 * Keeps the process's event sinks in three static slots, each starting as an in-memory recorder.
 * Setters go through Install, which never leaves a slot null, so the getters dereference without a
 * check. A reference from a getter is good only until the same slot is set again.
 */
#include "services/EventSink.h"

#include "services/MemoryEventSink.h"

namespace HalvaneSDK {
namespace {

std::unique_ptr<EventSink>& AnalyticsSlot() {
    // Built on first use, so an early call from another file's static initialisation still finds a
    // sink.
    static std::unique_ptr<EventSink> sink = std::make_unique<MemoryEventSink>();
    return sink;
}
std::unique_ptr<EventSink>& AttributionSlot() {
    static std::unique_ptr<EventSink> sink = std::make_unique<MemoryEventSink>();
    return sink;
}
std::unique_ptr<EventSink>& SecondAnalyticsSlot() {
    static std::unique_ptr<EventSink> sink = std::make_unique<MemoryEventSink>();
    return sink;
}
void Install(std::unique_ptr<EventSink>& slot, std::unique_ptr<EventSink> sink) {
    slot = sink ? std::move(sink) : std::make_unique<MemoryEventSink>();
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            // Shares the final return with values outside the enum; without a default case,
            // compilers can warn when an enumerator is added.
            break;
    }
    return "UnavailableOther";
}

EventSink& Analytics() {
    return *AnalyticsSlot();
}
EventSink& Attribution() {
    return *AttributionSlot();
}
void SetAnalytics(std::unique_ptr<EventSink> sink) {
    Install(AnalyticsSlot(), std::move(sink));
}
void SetAttribution(std::unique_ptr<EventSink> sink) {
    Install(AttributionSlot(), std::move(sink));
}
EventSink& SecondAnalytics() {
    return *SecondAnalyticsSlot();
}
void SetSecondAnalytics(std::unique_ptr<EventSink> sink) {
    Install(SecondAnalyticsSlot(), std::move(sink));
}

}  // namespace HalvaneSDK
