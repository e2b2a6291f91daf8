#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace HalvaneSDK {

// The remote configuration service: in-service defaults, a fetch that activates the server's
// values at once, and typed reads. A key with neither a fetched nor an in-service value reads as
// the service's empty value (0, false, empty text).
class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;

    // A JSON object from key to value (number, truth value or text).
    void SetDefaults(nlohmann::json defaults);
    // False when the server could not be read; the values of earlier fetches then stay active.
    bool FetchAndActivate();

    double GetDouble(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;

  protected:
    // The server's values as a JSON object, or nothing when it cannot be reached.
    virtual std::optional<nlohmann::json> Fetch() = 0;

  private:
    const nlohmann::json* Find(std::string_view key) const;

    nlohmann::json _defaults = nlohmann::json::object();
    nlohmann::json _active = nlohmann::json::object();
};

// Values set by a test; unreachable until values are given.
class MemoryRemoteConfig final : public RemoteConfigService {
  public:
    void SetServerValues(nlohmann::json values) { _server = std::move(values); }
    void SetUnreachable() { _server.reset(); }

  protected:
    std::optional<nlohmann::json> Fetch() override { return _server; }

  private:
    std::optional<nlohmann::json> _server;
};

// The process's remote configuration service: a MemoryRemoteConfig until the app installs
// another. Null installs a fresh MemoryRemoteConfig.
RemoteConfigService& RemoteConfig();
void SetRemoteConfig(std::unique_ptr<RemoteConfigService> service);

}  // namespace HalvaneSDK
