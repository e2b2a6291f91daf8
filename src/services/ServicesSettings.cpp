/*
 * Builds the service settings from a JSON file, starting from the defaults and overwriting just
 * the fields that are present and convertible. LoadServicesSettings only returns the result; it
 * takes effect for the process when passed to SetSettings, and Settings then hands out the shared
 * copy. A problem with the file or a field is logged and leaves defaults in place, so callers have
 * no error to handle.
 */
#include "services/ServicesSettings.h"

#include <SDL_platform.h>
#include <fmt/format.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/json/JsonText.h"
#include "services/FileText.h"
#include "services/HV_Utils.h"

namespace HalvaneSDK {
namespace {

// 1 << 16 is 65,536 bytes, the size limit handed to ReadTextFile.
constexpr std::size_t MAX_FILE_BYTES = 1 << 16;

ServicesSettings& Current() {
    static ServicesSettings settings;
    return settings;
}

// Reads the fields of one file, each under its dotted path ("mediation.sdk_key").
class Reader {
  public:
    explicit Reader(const nlohmann::json& root) : _root(root) {}

    template <class T>
    void Read(const char* section, const char* name, T& field) {
        const nlohmann::json* value = Find(section, name);
        if (!value) return;
        try {
            // The conversion throws before the assignment, so a field of the wrong type keeps its
            // earlier value. A list converts as a whole: one number among the test device ids
            // rejects them all. The log line gives the path and not the value, which may be a
            // secret.
            field = value->get<T>();
        } catch (const nlohmann::json::exception&) {
            HV_Utils::Log(
                fmt::format("services settings: {}.{} has the wrong type, ignored", section, name),
                engine::LogLevel::Warning);
        }
    }
    void ReadIds(const char* section, AdUnitIds& ids) {
        Read(section, "android", ids.android);
        Read(section, "ios", ids.ios);
    }

  private:
    const nlohmann::json* Find(const char* section, const char* name) const {
        auto part = _root.find(section);
        // A section that is absent or not an object counts as missing, and its fields keep their
        // defaults without a log line.
        if (part == _root.end() || !part->is_object()) return nullptr;
        auto it = part->find(name);
        return it == part->end() ? nullptr : &*it;
    }

    // Held by reference, so the parsed document must outlive the reader.
    const nlohmann::json& _root;
};

}  // namespace

const std::string& AdUnitIds::ForPlatform() const {
    return std::strcmp(SDL_GetPlatform(), "iOS") == 0 ? ios : android;
}

ServicesSettings LoadServicesSettings(const std::filesystem::path& file) {
    ServicesSettings settings;
    std::string problem;
    const std::optional<std::string> text = engine::ReadTextFile(file, MAX_FILE_BYTES, problem);
    if (!text) {
        if (!problem.empty())
            HV_Utils::Log(
                fmt::format("{} {}: services run with their defaults", file.string(), problem),
                engine::LogLevel::Warning);
        return settings;
    }
    // Text that does not parse becomes a discarded value, which is not an object. Broken JSON and
    // valid JSON of another kind, such as [1], therefore share the warning below.
    const nlohmann::json root =
        engine::TryParseJson(*text).value_or(nlohmann::json(nlohmann::json::value_t::discarded));
    if (!root.is_object()) {
        HV_Utils::Log(
            fmt::format("{} is not a JSON object: services run with their defaults", file.string()),
            engine::LogLevel::Warning);
        return settings;
    }
    Reader r(root);
    r.Read("mediation", "sdk_key", settings.mediationSdkKey);
    r.Read("mediation", "debug", settings.mediationDebug);
    r.Read("mediation", "fail_loads", settings.failAdLoads);
    r.ReadIds("interstitial", settings.interstitial);
    r.ReadIds("rewarded", settings.rewarded);
    r.ReadIds("banner", settings.banner);
    r.ReadIds("mrec", settings.mrec);
    r.ReadIds("app_open", settings.appOpen);
    r.Read("app_open", "test", settings.appOpenTestUnitId);
    r.Read("consent", "form_required", settings.consentFormRequired);
    r.Read("consent", "debug", settings.consentDebug);
    r.Read("consent", "test_device_ids", settings.consentTestDeviceIds);
    r.Read("consent", "ads_before_remote_config", settings.adsBeforeRemoteConfig);
    r.Read("remote_config", "url", settings.remoteConfigUrl);
    r.Read("remote_config", "timeout_seconds", settings.remoteConfigTimeoutSeconds);
    r.Read("analytics", "url", settings.analyticsUrl);
    r.Read("analytics", "key", settings.analyticsKey);
    return settings;
}

const ServicesSettings& Settings() {
    return Current();
}

void SetSettings(ServicesSettings settings) {
    // Assigns into the one shared object: references obtained from Settings stay valid but show
    // the new values.
    Current() = std::move(settings);
}

std::string Redacted(const std::string& secret) {
    return secret.empty() ? "empty" : "set (hidden)";
}

}  // namespace HalvaneSDK
