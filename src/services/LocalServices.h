#pragma once

#include <filesystem>

namespace HalvaneSDK {

// File names of the local stand-ins for the outside services, inside the data folder.
inline constexpr const char* ANALYTICS_FILE = "analytics.jsonl";
inline constexpr const char* ATTRIBUTION_FILE = "attribution.jsonl";
inline constexpr const char* REMOTE_CONFIG_FILE = "remote_config.json";

// Installs the services that run on this machine: analytics and attribution events appended as
// JSON lines to their files in `dataFolder`, remote values read from its remote_config.json.
void UseLocalServices(const std::filesystem::path& dataFolder);

}  // namespace HalvaneSDK
