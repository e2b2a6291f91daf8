#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/HV_Singleton.h"
#include "core/Signal.h"
#include "services/EventSink.h"
#include "services/HV_RemoteConfig.h"

namespace engine {
class KeyValueStore;
}

namespace HalvaneSDK {

class RemoteConfigService;

// Starts the analytics service, holds analytics events until it is ready, and copies the remote
// configuration into the key-value store after every fetch.
class CloudServicesManager : public HV_Singleton<CloudServicesManager> {
  public:
    // Thirty minutes without an event ends an analytics session.
    static constexpr std::chrono::seconds ANALYTICS_SESSION_TIMEOUT = std::chrono::minutes(30);

    static bool IsReady() { return _isReady; }
    // Told after a fetch: false when the fetch failed, true once the values were copied.
    static inline Signal<bool> OnRemoteConfigFetched;
    // Told once when the analytics service has started.
    static inline Signal<> onServicesInitSuccess;

    // The first entry of the remote-config asset named `key` (exact case), or null.
    static const RemoteConfigData* GetRemoteConfigData(std::string_view key);

    // Sends the named event without parameters once the service is ready; until then it waits
    // in the queue, in order.
    void LogEvent(const std::string& log);
    // Sends straight to the service, ready or not (events that carry parameters).
    static void LogEventDirect(const std::string& name, const EventParameters& parameters);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    enum class FetchStep { None, First, Second };

    // The analytics service answered that it can run.
    void Initialize();
    void InitServices();
    void StartLoggingPendingEvents();
    // The play-time events, "session_2m" to "session_30m", every run.
    void LogSession();
    engine::Routine DelayForSession(float time, std::string sessionName);
    void FetchDataAsync();
    void StartFetch(FetchStep step);
    // Takes the running fetch's answer once it has come (the next frame, or at once).
    void PumpFetch();
    void FetchComplete(bool succeeded);
    void GetRemoteConfig();
    void CopyRemoteValues();
    void CopyRemoteValues(const RemoteConfigService& remote, engine::KeyValueStore& store);

    static inline bool _isReady = false;
    const HV_RemoteConfig* _remoteConfigData = nullptr;
    std::vector<std::string> _listTempEvents;
    FetchStep _fetchStep = FetchStep::None;
};

}  // namespace HalvaneSDK
