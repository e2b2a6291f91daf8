/*
 * Layers fetched values over in-service defaults and converts whichever is found to the type asked
 * for. A fetch runs on a worker or on the calling thread, and StartFetch leaves either answer in
 * the same future. The values become active in Take, on the thread that collects the answer, so
 * the worker never touches them and reads need no lock on that thread.
 */
#include "services/RemoteConfigService.h"

#include <charconv>
#include <system_error>

#include "services/HV_Utils.h"

namespace HalvaneSDK {
namespace {

// from_chars ignores the locale and stops at the first character that does not fit: "12abc" gives
// 12. Text with no leading number, or one out of range, leaves 0.
double TextToDouble(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::unique_ptr<RemoteConfigService>& Slot() {
    static std::unique_ptr<RemoteConfigService> service = std::make_unique<MemoryRemoteConfig>();
    return service;
}

}  // namespace

void RemoteConfigService::SetDefaults(nlohmann::json defaults) {
    _defaults = defaults.is_object() ? std::move(defaults) : nlohmann::json::object();
}

bool RemoteConfigService::FetchAndActivate() {
    // Waiting first keeps two Fetch calls from running on this object at once.
    WaitForFetch();
    return Take(Fetch());
}

void RemoteConfigService::StartFetch() {
    // The future stays valid until PollFetch takes its answer, so a finished but uncollected fetch
    // also blocks a new one.
    if (_fetch.valid()) return;
    if (FetchesOnWorkerThread()) {
        try {
            // The worker uses `this`, so the object must outlive it. When no thread can be
            // started, async throws and the code below fetches here instead.
            _fetch = std::async(std::launch::async, [this] { return Fetch(); });
            return;
        } catch (const std::system_error&) {
            HV_Utils::Log("no thread for the remote config fetch: fetching on the main thread",
                          engine::LogLevel::Warning);
        }
    }
    // An already filled future lets PollFetch treat both ways of fetching alike.
    std::promise<Fetched> done;
    done.set_value(Fetch());
    _fetch = done.get_future();
}

std::optional<bool> RemoteConfigService::PollFetch() {
    if (!_fetch.valid()) return std::nullopt;
    // A zero wait only asks for the state, so polling does not block; get() then empties the
    // future, which allows the next StartFetch.
    if (_fetch.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return Take(_fetch.get());
}

bool RemoteConfigService::Take(Fetched fetched) {
    if (!fetched.problem.empty()) HV_Utils::Log(fetched.problem, engine::LogLevel::Warning);
    if (!fetched.values || !fetched.values->is_object()) return false;
    Activate(std::move(*fetched.values));
    return true;
}

void RemoteConfigService::Activate(nlohmann::json values) {
    // The whole set is replaced, not merged: a key gone from the new values falls back to its
    // default.
    _active = values.is_object() ? std::move(values) : nlohmann::json::object();
}

void RemoteConfigService::WaitForFetch() {
    if (_fetch.valid()) _fetch.wait();
}

const nlohmann::json* RemoteConfigService::Find(std::string_view key) const {
    const std::string k(key);
    // An active null still hides the default, and the typed reads then give their empty value.
    if (auto it = _active.find(k); it != _active.end()) return &*it;
    if (auto it = _defaults.find(k); it != _defaults.end()) return &*it;
    return nullptr;
}

double RemoteConfigService::GetDouble(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return 0;
    if (v->is_number()) return v->get<double>();
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (v->is_string()) return TextToDouble(v->get<std::string>());
    return 0;
}

bool RemoteConfigService::GetBool(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() != 0;
    if (v->is_string()) {
        const std::string text = v->get<std::string>();
        // The match is exact, so "True" and "yes" read as false.
        return text == "true" || text == "1";
    }
    return false;
}

std::string RemoteConfigService::GetString(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    if (!v || v->is_null()) return {};
    if (v->is_string()) return v->get<std::string>();
    // Other kinds become their JSON text: 5 gives "5" and a truth value gives "true".
    return v->dump();
}

RemoteConfigService& RemoteConfig() {
    return *Slot();
}

void SetRemoteConfig(std::unique_ptr<RemoteConfigService> service) {
    Slot() = service ? std::move(service) : std::make_unique<MemoryRemoteConfig>();
}

}  // namespace HalvaneSDK
