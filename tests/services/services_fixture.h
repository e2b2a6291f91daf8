/*
 * Gives service tests a known start although the services, managers and store are process-wide.
 * The constructor clears what an earlier test may have left, installs in-memory services and keeps
 * raw pointers to them, then loads an empty scene. Tests move the engine forward by whole frames
 * through Frame and Seconds, and look at the services through those pointers.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/WallClock.h"
#include "services/CloudServicesManager.h"
#include "services/EventSink.h"
#include "services/MediationManager.h"
#include "services/MemoryEventSink.h"
#include "services/RemoteConfigService.h"
#include "services/SDKManager.h"
#include "services/ServicesSettings.h"
#include "services/ads/AppOpenAdService.h"
#include "services/ads/ConsentService.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/notifications/NotificationService.h"
#include "services/notifications/ReviewService.h"
#include "support/scratch_dir.h"

using ServicesTempDir = ScratchDir;

// One run of the app: an engine, an empty store and in-memory services.
class ServicesTest : public testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 60;

    ServicesTest() {
        // The previous test's engine destroyed the managers, which closes them for the run.
        HalvaneSDK::CloudServicesManager::ResetQuit();
        HalvaneSDK::SDKManager::ResetQuit();
        HalvaneSDK::MediationManager::ResetQuit();
        engine::SetStore(nullptr);
        auto analytics = std::make_unique<HalvaneSDK::MemoryEventSink>();
        auto attribution = std::make_unique<HalvaneSDK::MemoryEventSink>();
        auto remote = std::make_unique<HalvaneSDK::MemoryRemoteConfig>();
        // The setters below take ownership, so the pointers are read before the moves. Each one
        // dangles once a test replaces its service.
        _analytics = analytics.get();
        _attribution = attribution.get();
        _remote = remote.get();
        HalvaneSDK::SetAnalytics(std::move(analytics));
        HalvaneSDK::SetAttribution(std::move(attribution));
        HalvaneSDK::SetSecondAnalytics(nullptr);
        HalvaneSDK::SetRemoteConfig(std::move(remote));
        HalvaneSDK::SetSettings({});
        auto network = std::make_unique<HalvaneSDK::LocalAdNetwork>();
        _network = network.get();
        HalvaneSDK::SetMediation(std::move(network));
        // Null clears whatever an earlier test installed; a test that needs one of these services
        // sets its own.
        HalvaneSDK::SetAppOpenAds(nullptr);
        HalvaneSDK::SetConsent(nullptr);
        HalvaneSDK::SetNotifications(nullptr);
        HalvaneSDK::SetReview(nullptr);
        _engine.RegisterScene(0, "Load", [](engine::Scene&) {});
        _engine.RegisterScene(1, "Home", [](engine::Scene&) {});
        // Loaded last, when the services are in place. The scene's builder is empty and adds no
        // objects.
        _engine.LoadScene(0);
    }
    ~ServicesTest() override { HalvaneSDK::SetSettings({}); }
    void Frame() { _engine.Step(kFrame); }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame: 0.99 s is 59.4 frames and runs 59. Less than
        // half a frame runs none.
        for (int i = static_cast<int>(s * 60 + 0.5f); i > 0; --i) Frame();
    }

    engine::Engine _engine;
    HalvaneSDK::MemoryEventSink* _analytics = nullptr;
    HalvaneSDK::MemoryEventSink* _attribution = nullptr;
    HalvaneSDK::MemoryRemoteConfig* _remote = nullptr;
    HalvaneSDK::LocalAdNetwork* _network = nullptr;
};
