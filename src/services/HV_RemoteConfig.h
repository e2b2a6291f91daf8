#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "services/RemoteConfigData.h"

namespace HalvaneSDK {

// The data asset listing every remote key the game reads, with its type and default.
class HV_RemoteConfig {
  public:
    static constexpr const char* RESOURCE_PATH = "RemoteConfig/RemoteConfigData";
    static constexpr const char* ASSET_FILE = "data/RemoteConfig/RemoteConfigData.json";

    HV_RemoteConfig() = default;
    explicit HV_RemoteConfig(std::vector<RemoteConfigData> data) : _data(std::move(data)) {}

    const std::vector<RemoteConfigData>& Data() const { return _data; }

    // The asset from {"_data": [...]}; nothing, with a logged line, when it does not fit.
    static std::optional<HV_RemoteConfig> FromJson(const nlohmann::json& json);
    // The asset at RESOURCE_PATH, or null when it could not be loaded.
    static const HV_RemoteConfig* Load();
    // Registers RESOURCE_PATH as read from ASSET_FILE; this happens once at start-up, and tests
    // may register their own asset at the same path instead.
    static void RegisterResource();

  private:
    std::vector<RemoteConfigData> _data;
};

}  // namespace HalvaneSDK
