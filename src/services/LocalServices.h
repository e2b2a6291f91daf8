#pragma once

#include <filesystem>

#include "services/ServicesSettings.h"

namespace HalvaneSDK {

// File names of the services' own files inside the data folder.
inline constexpr const char* ANALYTICS_FILE = "analytics.jsonl";
inline constexpr const char* ATTRIBUTION_FILE = "attribution.jsonl";
inline constexpr const char* REMOTE_CONFIG_FILE = "remote_config.json";
inline constexpr const char* NOTIFICATIONS_FILE = "notifications.json";

// Installs the services a player's build uses: the local ones (advert stand-ins that follow
// the settings' fail_loads and consent form switches, notifications kept in the data folder),
// plus the HTTP adapters where
// `settings` name an endpoint. With an analytics URL the same events also go out in batches;
// with a remote-config URL the values come from there instead of `remoteConfigFile` (empty:
// the data folder's remote_config.json).
void UseServices(const std::filesystem::path& dataFolder, const ServicesSettings& settings,
                 const std::filesystem::path& remoteConfigFile = {});

// Puts the in-memory services back, closing the installed adapters (their threads end).
void CloseServices();

}  // namespace HalvaneSDK
