#pragma once

#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace HalvaneSDK {

// The remote configuration service: in-service defaults, a fetch that activates the server's
// values, and typed reads. A key with neither an active nor an in-service value reads as the
// service's empty value (0, false, empty text).
class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;

    // A JSON object from key to value (number, truth value or text).
    void SetDefaults(nlohmann::json defaults);
    // Fetches and activates before returning. False when the server could not be read; the
    // values active before then stay active.
    bool FetchAndActivate();
    // Starts a fetch: on a worker thread for an adapter that waits on the network, at once
    // otherwise. PollFetch, on the caller's thread, answers nothing while it runs, then once
    // whether it succeeded, with its values already active. A fetch started while one runs
    // replaces nothing: the running one answers.
    void StartFetch();
    std::optional<bool> PollFetch();

    double GetDouble(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;

  protected:
    // The server's values as a JSON object, or nothing when it cannot be reached; `problem`
    // says why, and is logged on the thread that takes the answer.
    struct Fetched {
        std::optional<nlohmann::json> values;
        std::string problem;
    };
    virtual Fetched Fetch() = 0;
    virtual bool FetchesOnWorkerThread() const { return false; }
    // Makes `values` the active values (an adapter's last good copy at start-up).
    void Activate(nlohmann::json values);
    // Adapters whose Fetch uses their own members call this in their destructor.
    void WaitForFetch();

  private:
    const nlohmann::json* Find(std::string_view key) const;

    bool Take(Fetched fetched);

    std::future<Fetched> _fetch;

    nlohmann::json _defaults = nlohmann::json::object();
    nlohmann::json _active = nlohmann::json::object();
};

// Values set by a test; unreachable until values are given.
class MemoryRemoteConfig final : public RemoteConfigService {
  public:
    void SetServerValues(nlohmann::json values) { _server = std::move(values); }
    void SetUnreachable() { _server.reset(); }

  protected:
    Fetched Fetch() override { return {_server, _server ? "" : "server unreachable"}; }

  private:
    std::optional<nlohmann::json> _server;
};

// The process's remote configuration service: a MemoryRemoteConfig until the app installs
// another. Null installs a fresh MemoryRemoteConfig.
RemoteConfigService& RemoteConfig();
void SetRemoteConfig(std::unique_ptr<RemoteConfigService> service);

}  // namespace HalvaneSDK
