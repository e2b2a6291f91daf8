#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "services/AnalyticsEvents.h"
#include "services_fixture.h"

using HalvaneSDK::CloudServicesManager;
using HalvaneSDK::EventParameters;
using HalvaneSDK::MemoryEventSink;
using HalvaneSDK::SDKManager;
using Names = std::vector<std::string>;

using EventQueueTest = ServicesTest;

TEST_F(EventQueueTest, EventsWaitUntilTheServiceStartsThenGoOutInOrder) {
    SDKManager* sdk = SDKManager::Instance();
    ASSERT_NE(sdk, nullptr);
    sdk->AddTrackingEvent("Loading_Success");
    sdk->AddTrackingEvent("start_level_1");
    EXPECT_FALSE(CloudServicesManager::IsReady());
    EXPECT_TRUE(_analytics->Events().empty());

    Frame();  // the manager's start step brings the service up
    EXPECT_TRUE(CloudServicesManager::IsReady());
    sdk->AddTrackingEvent("win_level_1");
    EXPECT_EQ(_analytics->Names(), (Names{"Loading_Success", "start_level_1", "win_level_1"}));
    for (const MemoryEventSink::Event& e : _analytics->Events()) EXPECT_TRUE(e.parameters.empty());

    Frame();
    EXPECT_EQ(_analytics->Events().size(), 3u) << "the queue is sent once";
}

TEST_F(EventQueueTest, ReadinessIsToldOnceWhenTheServiceStarts) {
    int told = 0;
    CloudServicesManager::onServicesInitSuccess.Add({this, "count", [&] { ++told; }});
    CloudServicesManager::Instance();
    EXPECT_EQ(told, 0);
    Frame();
    Frame();
    EXPECT_EQ(told, 1);
    CloudServicesManager::onServicesInitSuccess.Remove({this, "count"});
}

TEST_F(EventQueueTest, DirectEventsSkipTheQueue) {
    CloudServicesManager::Instance()->LogEvent("start_level_1");
    const EventParameters parameters{{"type", std::string("Choose_1_3")}};
    CloudServicesManager::LogEventDirect("FI_Level_1", parameters);
    ASSERT_EQ(_analytics->Events().size(), 1u);
    EXPECT_EQ(_analytics->Events()[0], (MemoryEventSink::Event{"FI_Level_1", parameters}));
    Frame();
    EXPECT_EQ(_analytics->Names(), (Names{"FI_Level_1", "start_level_1"}));
}

TEST_F(EventQueueTest, AttributionEventsGoOutAtOnceToTheirOwnService) {
    engine::LogCapture log;
    SDKManager::Instance()->PushAFEvent("completed_level_3");
    EXPECT_EQ(_attribution->Names(), (Names{"completed_level_3"}));
    EXPECT_TRUE(_attribution->Events()[0].parameters.empty());
    EXPECT_TRUE(_analytics->Events().empty());
    EXPECT_TRUE(log.Contains("====> Halvane SDK: af_sendEvent completed_level_3"));
}

// At start the attribution service gets its host and its revenue module, the second analytics
// service is started, and the analytics service learns that thirty idle minutes end a session.
TEST_F(EventQueueTest, StartUpSetsUpTheOutsideServicesAndSaysSo) {
    engine::LogCapture log;
    SDKManager::Instance();
    CloudServicesManager::Instance();
    EXPECT_EQ(HalvaneSDK::Attribution().HostPrefix(), "");
    EXPECT_EQ(HalvaneSDK::Attribution().HostDomain(), SDKManager::ATTRIBUTION_DOMAIN);
    Frame();
    EXPECT_TRUE(HalvaneSDK::SecondAnalytics().IsInitialized());
    EXPECT_TRUE(HalvaneSDK::Attribution().IsAdRevenueStarted());
    EXPECT_TRUE(log.Contains("====> Halvane SDK: Second analytics service started"));
    EXPECT_TRUE(log.Contains("====> Halvane SDK: Attribution ad revenue module started"));
    EXPECT_EQ(HalvaneSDK::Analytics().SessionTimeout(), std::chrono::minutes(30));
}

TEST_F(EventQueueTest, ServiceManagersOutliveSceneLoads) {
    SDKManager* sdk = SDKManager::Instance();
    CloudServicesManager* cloud = CloudServicesManager::Instance();
    auto* mediation = HalvaneSDK::MediationManager::Instance();
    Frame();
    _engine.LoadScene(1);
    Frame();
    EXPECT_EQ(SDKManager::Instance(), sdk);
    EXPECT_EQ(CloudServicesManager::Instance(), cloud);
    EXPECT_EQ(HalvaneSDK::MediationManager::Instance(), mediation);
    sdk->AddTrackingEvent("start_level_2");
    EXPECT_EQ(_analytics->Names(), (Names{"start_level_2"}));
}

TEST_F(EventQueueTest, ADestroyedManagerIsNeverHandedOutAgain) {
    CloudServicesManager::Instance()->LogEvent("start_level_1");
    _engine.Destroy(&CloudServicesManager::Instance()->GetGameObject());
    EXPECT_EQ(CloudServicesManager::Instance(), nullptr);
    EXPECT_FALSE(CloudServicesManager::IsReady());
    SDKManager::Instance()->AddTrackingEvent("start_level_2");  // dropped, not recreated
    Frame();
    EXPECT_EQ(CloudServicesManager::Instance(), nullptr);
    EXPECT_TRUE(_analytics->Events().empty());
}

TEST_F(EventQueueTest, EventNamesFillTheirLevelNumber) {
    using HalvaneSDK::AnalyticsEvents;
    SDKManager::Instance()->PushAFEvent(fmt::format(AnalyticsEvents::COMPLETED_LEVEL, 21));
    const std::string value = fmt::format(AnalyticsEvents::FI_LEVEL_VALUE, 2, 5);
    CloudServicesManager::LogEventDirect(fmt::format(AnalyticsEvents::FI_LEVEL, 4),
                                         {{AnalyticsEvents::FI_LEVEL_PARAMETER, value}});
    EXPECT_EQ(_attribution->Names(), (Names{"completed_level_21"}));
    EXPECT_EQ(_analytics->Events()[0],
              (MemoryEventSink::Event{"FI_Level_4", {{"type", std::string("Choose_2_5")}}}));
}

TEST_F(EventQueueTest, ALateStartSendsTheWaitingEventsAheadOfLaterOnesAndStartsTheTimers) {
    _analytics->HoldDependencies();
    SDKManager* sdk = SDKManager::Instance();
    CloudServicesManager::Instance();
    sdk->AddTrackingEvent("Loading_Success");
    for (int i = 0; i < 30; ++i) Frame();
    sdk->AddTrackingEvent("start_level_1");
    EXPECT_TRUE(_analytics->Events().empty()) << "nothing before the service is ready";

    _analytics->AnswerDependencies(HalvaneSDK::DependencyStatus::Available);
    sdk->AddTrackingEvent("win_level_1");
    EXPECT_EQ(_analytics->Names(), (Names{"Loading_Success", "start_level_1", "win_level_1"}));

    // The play-time events count from the service's start, not the app's.
    Seconds(120 - 0.1f);
    EXPECT_EQ(_analytics->Events().size(), 3u);
    Seconds(0.2f);
    EXPECT_EQ(_analytics->Names().back(), "session_2m");
}

TEST_F(EventQueueTest, AServiceThatCannotStartNeverSendsTheQueue) {
    _analytics->HoldDependencies();
    engine::LogCapture log;
    CloudServicesManager::Instance()->LogEvent("start_level_1");
    Frame();
    _analytics->AnswerDependencies(HalvaneSDK::DependencyStatus::UnavailableMissing);
    Seconds(121);
    EXPECT_FALSE(CloudServicesManager::IsReady());
    EXPECT_TRUE(_analytics->Events().empty());
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
}
