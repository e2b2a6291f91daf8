#pragma once

#include <string>

#include "core/HV_Singleton.h"

namespace HalvaneSDK {

// The game's entry point for events: analytics events by name, attribution events by name.
class SDKManager : public HV_Singleton<SDKManager> {
  public:
    // Analytics, held by CloudServicesManager until the analytics service is ready.
    void AddTrackingEvent(const std::string& log);
    // Attribution, sent at once with an empty value map.
    void PushAFEvent(const std::string& eventName);

  protected:
    void Awake() override;
};

}  // namespace HalvaneSDK
