#include "services/LocalServices.h"

#include <memory>

#include "services/EventSink.h"
#include "services/JsonFileRemoteConfig.h"
#include "services/JsonLinesEventSink.h"
#include "services/RemoteConfigService.h"

namespace HalvaneSDK {

void UseLocalServices(const std::filesystem::path& dataFolder) {
    SetAnalytics(std::make_unique<JsonLinesEventSink>(dataFolder / ANALYTICS_FILE));
    SetAttribution(std::make_unique<JsonLinesEventSink>(dataFolder / ATTRIBUTION_FILE));
    SetRemoteConfig(std::make_unique<JsonFileRemoteConfig>(dataFolder / REMOTE_CONFIG_FILE));
}

}  // namespace HalvaneSDK
