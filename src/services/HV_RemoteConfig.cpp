#include "services/HV_RemoteConfig.h"

#include <fmt/format.h>

#include <any>
#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"
#include "services/HV_Utils.h"

namespace HalvaneSDK {
namespace {

// The game reads remote switches from its first frame on, before any scene could register
// the asset, so the asset file is registered with the program.
[[maybe_unused]] const bool kRegistered = (HV_RemoteConfig::RegisterResource(), true);

}  // namespace

std::optional<HV_RemoteConfig> HV_RemoteConfig::FromJson(const nlohmann::json& json) {
    try {
        return HV_RemoteConfig(json.at("_data").get<std::vector<RemoteConfigData>>());
    } catch (const nlohmann::json::exception& e) {
        HV_Utils::Log(fmt::format("remote config asset is malformed: {}", e.what()),
                      engine::LogLevel::Error);
        return std::nullopt;
    }
}

const HV_RemoteConfig* HV_RemoteConfig::Load() {
    return engine::Resources::Load<HV_RemoteConfig>(RESOURCE_PATH);
}

void HV_RemoteConfig::RegisterResource() {
    engine::Resources::RegisterData(RESOURCE_PATH, []() -> std::any {
        std::optional<nlohmann::json> json = engine::LoadJsonAsset(ASSET_FILE);
        if (!json) return {};
        std::optional<HV_RemoteConfig> asset = FromJson(*json);
        if (!asset) return {};
        return *std::move(asset);
    });
}

}  // namespace HalvaneSDK
