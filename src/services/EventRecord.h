#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "services/EventSink.h"

namespace HalvaneSDK {

// An event as the adapters write it: {"name", "parameters", "timestamp"}, the timestamp in UTC
// ("2026-01-01T12:00:00.000Z") from the engine's wall clock at the moment of the call.
nlohmann::ordered_json EventRecord(const std::string& name, const EventParameters& parameters);

// One line of JSON; text that is not UTF-8 is replaced, never refused.
std::string EventRecordText(const nlohmann::ordered_json& record);

}  // namespace HalvaneSDK
