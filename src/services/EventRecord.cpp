/*
 * Turns an event into JSON and then into text. EventRecord gathers the parameters, adds the time
 * of the call and returns an object that keeps its keys in insertion order; EventRecordText
 * flattens it.
 */
#include "services/EventRecord.h"

#include <fmt/format.h>

#include "platform/time/WallClock.h"

namespace HalvaneSDK {
namespace {

std::string UtcText(engine::Ticks ticks) {
    const engine::CivilTime t = engine::CivilFromTicks(ticks);
    // Cut, not rounded: 999.9 ms into a second prints as .999.
    const auto millis = (ticks % engine::kTicksPerSecond) / (engine::kTicksPerSecond / 1000);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", t.year, t.month, t.day, t.hour,
                       t.minute, t.second, millis);
}

}  // namespace

nlohmann::ordered_json EventRecord(const std::string& name, const EventParameters& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // A name given twice keeps its first position and takes the last value.
    for (const EventParameter& p : parameters)
        std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
    return {{"name", name},
            {"parameters", std::move(values)},
            {"timestamp", UtcText(engine::Clock().NowUtcTicks())}};
}

std::string EventRecordText(const nlohmann::ordered_json& record) {
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace HalvaneSDK
