/*
 * Reads remote switches in two steps: the asset entry found for a key gives the store name and the
 * default, then the key-value store gives the value. Booleans pass through the store as the
 * integers 1 and 0. The last four accessors use fixed store keys and skip the asset.
 */
#include "services/HV_Data.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/store/KeyValueStore.h"
#include "services/CloudServicesManager.h"
#include "services/HV_Config.h"
#include "services/HV_Utils.h"

namespace HalvaneSDK {
namespace {

// Null after the warning, so callers test the result before they touch VariableName or
// DefaultValue.
const RemoteConfigData* Entry(std::string_view key) {
    const RemoteConfigData* entry = CloudServicesManager::GetRemoteConfigData(key);
    if (!entry)
        HV_Utils::Log(fmt::format("Fetching Remote Config Data Key {} not found!", key),
                      engine::LogLevel::Warning);
    return entry;
}

int ParseDefault(const RemoteConfigData& entry) {
    const std::string& text = entry.DefaultValue;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, while "12a", " 12", an empty text or a value
    // beyond int are refused. "12a" would otherwise pass as 12, because parsing stops at the
    // letter.
    if (error != std::errc() || end != text.data() + text.size()) {
        HV_Utils::Log(fmt::format("Remote Config default of {} is not an integer: \"{}\"",
                                  entry.VariableName, text),
                      engine::LogLevel::Warning);
        return 0;
    }
    return value;
}

}  // namespace

int HV_Data::GetIntData(std::string_view key) {
    const RemoteConfigData* entry = Entry(key);
    if (!entry) return 0;
    // The default is parsed on every call, so a bad one logs even when the store holds a value.
    return engine::Store().GetInt(entry->VariableName, ParseDefault(*entry));
}

bool HV_Data::GetBoolData(std::string_view key) {
    const RemoteConfigData* entry = Entry(key);
    if (!entry) return false;
    const int fallback = HV_Utils::BoolToInt(HV_Utils::StringToBool(entry->DefaultValue));
    // Only 1 reads as true; a stored 2 is false.
    return HV_Utils::IntToBool(engine::Store().GetInt(entry->VariableName, fallback));
}

std::optional<std::string> HV_Data::GetStringData(std::string_view key) {
    const RemoteConfigData* entry = Entry(key);
    if (!entry) return std::nullopt;
    return engine::Store().GetString(entry->VariableName, entry->DefaultValue);
}

int HV_Data::AFInterDisplayedTime() {
    return engine::Store().GetInt(HV_Config::AF_INTERS_DISPLAYED_TIMES, 0);
}

void HV_Data::SetAFInterDisplayedTime(int value) {
    engine::Store().SetInt(HV_Config::AF_INTERS_DISPLAYED_TIMES, value);
}

bool HV_Data::MediationEnableAd() {
    return HV_Utils::IntToBool(engine::Store().GetInt(HV_Config::MEDIATION_ENABLE_AD, 1));
}

void HV_Data::SetMediationEnableAd(bool value) {
    engine::Store().SetInt(HV_Config::MEDIATION_ENABLE_AD, HV_Utils::BoolToInt(value));
}

}  // namespace HalvaneSDK
