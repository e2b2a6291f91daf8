/*
 * Passes named events on to analytics or attribution and prepares those services. The attribution
 * host is set in Awake, ahead of this object's Start, which turns on advert revenue.
 */
#include "services/SDKManager.h"

#include "services/CloudServicesManager.h"
#include "services/EventSink.h"
#include "services/HV_Utils.h"

namespace HalvaneSDK {

void SDKManager::AddTrackingEvent(const std::string& log) {
    // Without a CloudServicesManager instance the event is dropped, with no log line.
    if (CloudServicesManager* cloud = CloudServicesManager::Instance()) cloud->LogEvent(log);
}

void SDKManager::PushAFEvent(const std::string& eventName) {
    Attribution().Send(eventName, {});
    HV_Utils::Log("af_sendEvent " + eventName);
}

void SDKManager::Awake() {
    Attribution().SetHost("", ATTRIBUTION_DOMAIN);
    engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
}

void SDKManager::Start() {
    SecondAnalytics().Initialize();
    HV_Utils::Log("Second analytics service started");
    Attribution().StartAdRevenue();
    HV_Utils::Log("Attribution ad revenue module started");
}

}  // namespace HalvaneSDK
