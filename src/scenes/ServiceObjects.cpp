/*
 * Brings up the services in a fixed order. Some are asked for through their own Instance() call,
 * the others are components that the local helper puts on a new named object. A check at the top
 * makes repeat calls return early.
 */
#include "scenes/ServiceObjects.h"

#include "core/AppMainThread.h"
#include "core/EventManager.h"
#include "game/analytics/GDEventManager.h"
#include "game/progression/DailyTaskManager.h"
#include "game/progression/HeartManager.h"
#include "platform/Engine.h"
#include "services/CloudServicesManager.h"
#include "services/MediationManager.h"
#include "services/SDKManager.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/CheckQC.h"
#include "services/ads/ConsentManager.h"
#include "services/notifications/MobileNotificationManager.h"

namespace scenes {
namespace {

template <class T>
void Create(const char* name) {
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject* object = engine.CreateObject(name);
    object->AddComponent<T>();
    // A scene load would otherwise destroy the object and its service.
    engine.DontDestroyOnLoad(*object);
}

}  // namespace

void BuildServiceObjects() {
    // CheckQC stands for the whole set: once its instance exists, nothing below runs again.
    if (CheckQC::Instance()) return;
    AppMainThread::Instance();
    EventManager::Instance();
    // The gate listens before the first fetch can answer.
    Create<CheckQC>("CheckQC");
    Create<HalvaneSDK::ConsentManager>("ConsentManager");
    Create<HalvaneSDK::AppOpenAdManager>("AppOpenAdManager");
    HalvaneSDK::MediationManager::Instance();
    HalvaneSDK::SDKManager::Instance();
    HalvaneSDK::CloudServicesManager::Instance();
    HeartManager::Instance();
    DailyTaskManager::Instance();
    Create<HalvaneSDK::MobileNotificationManager>("MobileNotificationManager");
    Create<GDEventManager>("GDEventManager");
}

}  // namespace scenes
