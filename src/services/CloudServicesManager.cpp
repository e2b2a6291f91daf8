/*
 * Brings up analytics and carries remote settings into the local store. Start asks the analytics
 * service whether it can run; a good answer marks the manager ready, sends the queued event names,
 * starts a fetch and sets the session timers. Update polls that fetch, and its end starts a second
 * one, whose end copies the values. The ready flag is static and shared by the class, while the
 * queue and the fetch step belong to the instance.
 */
#include "services/CloudServicesManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <variant>

#include "platform/store/KeyValueStore.h"
#include "platform/time/WallClock.h"
#include "services/HV_Data.h"
#include "services/HV_Utils.h"
#include "services/RemoteConfigService.h"
#include "services/SDKManager.h"

namespace HalvaneSDK {
namespace {

using DataType = RemoteConfigData::DATA_TYPE;

// The play-time events: minutes of game time after the service started, and their names.
constexpr std::pair<float, const char*> SESSION_TIMERS[] = {{2, "2m"},   {5, "5m"},   {10, "10m"},
                                                            {15, "15m"}, {20, "20m"}, {30, "30m"}};

// A fetched number as the store's integer: truncated, and held inside the integer range so a
// huge value cannot overflow.
int32_t ToStoredInt(double value) {
    // A clamp lets NaN through, and casting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    // 2.9 becomes 2, -2.9 becomes -2 and 3e10 becomes 2147483647.
    return static_cast<int32_t>(std::trunc(std::clamp(value, kMin, kMax)));
}

std::string ParameterText(const EventParameters& parameters) {
    std::string text;
    for (const EventParameter& p : parameters) {
        const std::string value =
            std::visit([](const auto& v) { return fmt::format("{}", v); }, p.value);
        text += fmt::format(" {}={}", p.name, value);
    }
    return text;
}

}  // namespace

// Null means either that the asset is absent or that no entry matches. The pointer leads into the
// asset, so the caller does not own it.
const RemoteConfigData* CloudServicesManager::GetRemoteConfigData(std::string_view key) {
    const HV_RemoteConfig* asset = HV_RemoteConfig::Load();
    if (!asset) return nullptr;
    for (const RemoteConfigData& entry : asset->Data())
        if (entry.VariableName == key) return &entry;
    return nullptr;
}

void CloudServicesManager::LogEvent(const std::string& log) {
    if (!_isReady) {
        _listTempEvents.push_back(log);
        return;
    }
    Analytics().Send(log, {});
    HV_Utils::Log(fmt::format("LogEvent: {}", log));
}

void CloudServicesManager::LogEventDirect(const std::string& name,
                                          const EventParameters& parameters) {
    Analytics().Send(name, parameters);
    HV_Utils::Log(fmt::format("LogEvent: {}{}", name, ParameterText(parameters)));
}

void CloudServicesManager::Awake() {
    // Analytics must outlive scene changes: a destroyed manager is never handed out again.
    engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
}

void CloudServicesManager::Start() {
    // Static, so it could still be true from an earlier instance.
    _isReady = false;
    _remoteConfigData = HV_RemoteConfig::Load();
    if (_remoteConfigData)
        HV_Utils::Log("Remote Config setup success");
    else
        HV_Utils::Log("Remote Config not set", engine::LogLevel::Warning);
    // The answer may come in a later frame; a manager destroyed meanwhile ignores it.
    Analytics().CheckAndFixDependencies(
        [self = engine::Ref<CloudServicesManager>(this)](DependencyStatus status) {
            if (!self) return;
            // On this path the manager does not become ready: LogEvent goes on queueing and no
            // fetch starts.
            if (status != DependencyStatus::Available) {
                HV_Utils::Log(fmt::format("Could not resolve all analytics dependencies: {}",
                                          DependencyStatusName(status)),
                              engine::LogLevel::Warning);
                return;
            }
            self->Initialize();
        });
}

void CloudServicesManager::OnDestroy() {
    HV_Singleton::OnDestroy();
    // The flag outlives the object, so IsReady() would otherwise go on answering true.
    _isReady = false;
}

void CloudServicesManager::Update() {
    PumpFetch();
}

void CloudServicesManager::Initialize() {
    // Ready comes first, so listeners of onServicesInitSuccess can log at once. If both fetches
    // answer immediately, OnRemoteConfigFetched is raised in here, before it.
    InitServices();
    LogSession();
    onServicesInitSuccess.Raise();
}

void CloudServicesManager::LogSession() {
    // The routines run side by side, each timed from now, so the last fires after 30 * 60 = 1800
    // seconds.
    for (const auto& [minutes, name] : SESSION_TIMERS) StartRoutine(DelayForSession(minutes, name));
}

// The name is taken by value because the routine outlives the call; a reference would dangle once
// it is suspended.
engine::Routine CloudServicesManager::DelayForSession(float time, std::string sessionName) {
    co_await engine::Wait::Seconds(time * 60);
    if (SDKManager* sdk = SDKManager::Instance()) sdk->AddTrackingEvent("session_" + sessionName);
}

void CloudServicesManager::InitServices() {
    // Must be set before the flush, or LogEvent would put each name back in the queue.
    _isReady = true;
    StartLoggingPendingEvents();
    Analytics().SetSessionTimeout(ANALYTICS_SESSION_TIMEOUT);
    // Defaults go in before the fetch so that draw_theme has a value if nothing arrives.
    RemoteConfig().SetDefaults({{"draw_theme", 1}});
    FetchDataAsync();
}

void CloudServicesManager::StartLoggingPendingEvents() {
    // Sending from a local list keeps the loop clear of changes LogEvent could make to the queue;
    // clear() then makes the moved-from list certainly empty.
    const std::vector<std::string> pending = std::move(_listTempEvents);
    _listTempEvents.clear();
    for (const std::string& name : pending) LogEvent(name);
}

void CloudServicesManager::FetchDataAsync() {
    HV_Utils::Log("Fetching data...");
    StartFetch(FetchStep::First);
}

void CloudServicesManager::StartFetch(FetchStep step) {
    _fetchStep = step;
    RemoteConfig().StartFetch();
    // Takes an answer that is already there without waiting for the next Update. The step is set
    // above because the pump does nothing at None.
    PumpFetch();
}

void CloudServicesManager::PumpFetch() {
    if (_fetchStep == FetchStep::None) return;
    const std::optional<bool> result = RemoteConfig().PollFetch();
    if (!result) return;
    // Reset before the dispatch: FetchComplete starts the second fetch and sets the step to
    // Second, and a later reset would wipe that and leave the answer untaken.
    const FetchStep step = std::exchange(_fetchStep, FetchStep::None);
    // The second result is not examined: whatever the service then holds, fetched or default, gets
    // copied.
    if (step == FetchStep::First)
        FetchComplete(*result);
    else
        CopyRemoteValues();
}

void CloudServicesManager::FetchComplete(bool succeeded) {
    if (succeeded) {
        const std::string when = engine::FormatInvariant(engine::Clock().NowLocalTicks());
        HV_Utils::Log(fmt::format("Remote data loaded and ready (last fetch time {}).", when));
    } else {
        // The second fetch still runs after a failure, so listeners can be told false and then
        // true in one run.
        OnRemoteConfigFetched.Raise(false);
        HV_Utils::Log("Fetch failed for unknown reason");
    }
    GetRemoteConfig();
}

// Whatever the first fetch gave, a second one runs and its outcome is copied.
void CloudServicesManager::GetRemoteConfig() {
    HV_Utils::Log("==========> Get Remote Config");
    StartFetch(FetchStep::Second);
}

void CloudServicesManager::CopyRemoteValues() {
    if (!_remoteConfigData) {
        HV_Utils::Log("Remote Config not set", engine::LogLevel::Warning);
        return;
    }
    const RemoteConfigService& remote = RemoteConfig();
    engine::KeyValueStore& store = engine::Store();
    CopyRemoteValues(remote, store);
    // Raised after the helper's transaction has gone out of scope, so listeners find the new
    // values in the store. Not raised without a config asset.
    OnRemoteConfigFetched.Raise(true);
}

// One commit for all of them: a start copies every value, and each commit is a disk sync.
void CloudServicesManager::CopyRemoteValues(const RemoteConfigService& remote,
                                            engine::KeyValueStore& store) {
    engine::StoreTransaction together(store);
    for (const RemoteConfigData& entry : _remoteConfigData->Data()) {
        const std::string& key = entry.VariableName;
        switch (entry.Type) {
            case DataType::NUMBER:
                store.SetInt(key, ToStoredInt(remote.GetDouble(key)));
                HV_Utils::Log(
                    fmt::format("Remote Config fetch success! variable: {}, value: {}, "
                                "type Number",
                                key, HV_Data::GetIntData(key)));
                break;
            case DataType::BOOLEAN:
                store.SetInt(key, HV_Utils::BoolToInt(remote.GetBool(key)));
                HV_Utils::Log(
                    fmt::format("Remote Config fetch success! variable: {}, value: {}, "
                                "type Boolean",
                                key, HV_Data::GetBoolData(key)));
                break;
            // Any type other than the two above is kept as text.
            default:
                store.SetString(key, remote.GetString(key));
                HV_Utils::Log("Remote Config fetch success! variable: " + key + ", value: " +
                              HV_Data::GetStringData(key).value_or("") + ", type String");
                break;
        }
    }
}

}  // namespace HalvaneSDK
