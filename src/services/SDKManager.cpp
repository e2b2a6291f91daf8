#include "services/SDKManager.h"

#include "services/CloudServicesManager.h"
#include "services/EventSink.h"
#include "services/HV_Utils.h"

namespace HalvaneSDK {

void SDKManager::AddTrackingEvent(const std::string& log) {
    if (CloudServicesManager* cloud = CloudServicesManager::Instance()) cloud->LogEvent(log);
}

void SDKManager::PushAFEvent(const std::string& eventName) {
    Attribution().Send(eventName, {});
    HV_Utils::Log("af_sendEvent " + eventName);
}

void SDKManager::Awake() {
    engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
}

}  // namespace HalvaneSDK
