#pragma once

#include <string>

#include "core/HV_Singleton.h"

namespace HalvaneSDK {

// The game's entry point for events: analytics events by name, attribution events by name. It
// also sets up the attribution service (its host and its advert-revenue module) and starts the
// second analytics service, which is never sent anything.
class SDKManager : public HV_Singleton<SDKManager> {
  public:
    // The attribution service's standard domain, reached with an empty host prefix.
    static constexpr const char* ATTRIBUTION_DOMAIN = "attribution.embertrays.invalid";

    // Analytics, held by CloudServicesManager until the analytics service is ready.
    void AddTrackingEvent(const std::string& log);
    // Attribution, sent at once with an empty value map.
    void PushAFEvent(const std::string& eventName);

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace HalvaneSDK
