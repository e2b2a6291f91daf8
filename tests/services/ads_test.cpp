#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log/Log.h"
#include "services/HV_Data.h"
#include "services/ads/AdFormats.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/CheckQC.h"
#include "services/ads/ConsentManager.h"
#include "services_fixture.h"

namespace {

using HalvaneSDK::CloudServicesManager;
using HalvaneSDK::EventParameters;
using HalvaneSDK::MediationManager;
using Names = std::vector<std::string>;

int CountLines(const engine::LogCapture& log, std::string_view text) {
    return static_cast<int>(std::ranges::count_if(
        log.Lines(), [&](const std::string& line) { return line.find(text) != line.npos; }));
}

std::vector<EventParameters> Impressions(const HalvaneSDK::MemoryEventSink& sink) {
    std::vector<EventParameters> found;
    for (const auto& e : sink.Events())
        if (e.name == "ad_impression") found.push_back(e.parameters);
    return found;
}

// The advert objects of a run, as the game makes them.
class AdsTest : public ServicesTest {
  protected:
    template <class T>
    T* Make() {
        return _engine.CreateObject("service")->AddComponent<T>();
    }
    void MakeGate() {
        Make<CheckQC>();
        Make<HalvaneSDK::ConsentManager>();
        Make<HalvaneSDK::AppOpenAdManager>();
        MediationManager::Instance();
        CloudServicesManager::Instance();
    }
    void UseSettings(const std::function<void(HalvaneSDK::ServicesSettings&)>& change) {
        HalvaneSDK::ServicesSettings settings;
        change(settings);
        HalvaneSDK::SetSettings(settings);
    }
};

TEST_F(AdsTest, AFirstRunOfflineStartsAdvertsOnTheSeededSwitchOnce) {
    _remote->SetUnreachable();
    engine::LogCapture log;
    MakeGate();
    Frame();
    EXPECT_EQ(CountLines(log, "InitializeMediation"), 1);
    EXPECT_EQ(CountLines(log, "Check QC Done, value t"), 1);
    EXPECT_EQ(CountLines(log, " AOA: Initializing"), 1);
    EXPECT_EQ(engine::Store().GetInt("remote_check_qc", 0), 1);
    EXPECT_EQ(engine::Store().GetInt("hien_qc", -1), 0) << "the copy stores the empty value";

    CloudServicesManager::OnRemoteConfigFetched.Raise(true);
    Seconds(2);
    EXPECT_EQ(CountLines(log, "InitializeMediation"), 1) << "only the first notification counts";
    EXPECT_EQ(CountLines(log, "RewardedAds key empty, Aborting"), 1);
    EXPECT_EQ(CountLines(log, "MrecAd key empty, Aborting"), 1);
}

TEST_F(AdsTest, TheGateFollowsTheStoredSwitchAfterTheFirstRun) {
    struct Case {
        bool seeded;
        bool firstRun;
        int stored;
        bool starts;
    };
    const Case cases[] = {{false, true, 0, false},
                          {true, true, 0, true},
                          {true, false, 0, false},
                          {false, false, 1, true}};
    for (const Case& c : cases) {
        engine::SetStore(nullptr);
        if (!c.firstRun) {
            engine::Store().SetInt("remote_check_qc", 1);
            engine::Store().SetInt("hien_qc", c.stored);
        }
        UseSettings([&](auto& s) { s.adsBeforeRemoteConfig = c.seeded; });
        engine::LogCapture log;
        Make<CheckQC>();
        Make<HalvaneSDK::ConsentManager>();
        CloudServicesManager::OnRemoteConfigFetched.Raise(false);
        EXPECT_TRUE(log.Contains(c.starts ? "Check QC Done, value t" : "Check QC Done, value f"))
            << c.seeded << c.firstRun << c.stored;
        EXPECT_EQ(CountLines(log, "InitializeMediation"), c.starts ? 1 : 0);
    }
}

TEST_F(AdsTest, ConsentOutcomes) {
    using Options = HalvaneSDK::LocalConsent::Options;
    struct Case {
        const char* name;
        Options options;
        std::string expected;
    };
    const Case cases[] = {
        {"no form needed", {}, "pause resume go "},
        {"update error", {false, true, "offline", std::nullopt}, "go "},
        {"form agreed", {true, true, std::nullopt, std::nullopt}, "pause resume go "},
        {"form declined", {true, false, std::nullopt, std::nullopt}, "pause resume "},
        {"form error", {true, false, std::nullopt, "broken"}, "pause resume go "},
    };
    for (const Case& c : cases) {
        HalvaneSDK::SetConsent(std::make_unique<HalvaneSDK::LocalConsent>(c.options));
        auto* consent = Make<HalvaneSDK::ConsentManager>();
        std::string steps;
        consent->InitConsent([&] { steps += "go "; }, [&] { steps += "pause "; },
                             [&] { steps += "resume "; });
        EXPECT_EQ(steps, c.expected) << c.name;
    }
}

TEST_F(AdsTest, FailedLoadsWaitTwoFourEightUpToSixtyFourSeconds) {
    UseSettings([](auto& s) { s.rewarded.android = s.rewarded.ios = "rewarded-unit"; });
    _network->SetFailLoads(true);
    MediationManager::Instance()->InitializeMediation();
    Seconds(0.5f + 2.5f + 4.5f + 8.5f + 16.5f + 32.5f + 64.5f + 64.5f + 0.2f);

    const auto& loads = _network->LoadRequests();
    ASSERT_EQ(loads.size(), 8u);
    const float waits[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i + 1 < loads.size(); ++i) {
        const double gap = loads[i + 1].gameTime - loads[i].gameTime;
        EXPECT_NEAR(gap, waits[i] + HalvaneSDK::LocalAdNetwork::DEFAULT_DELAY_SECONDS, 0.05)
            << "after failure " << i + 1;
    }
    EXPECT_TRUE(_attribution->Events().empty());

    _network->SetFailLoads(false);
    Seconds(65);
    auto* rewarded = _engine.FindFirstObjectOfType<HalvaneSDK::Rewarded>();
    EXPECT_EQ(rewarded->RetryAttempt(), 0) << "a load resets the back-off";
    EXPECT_EQ(_attribution->Names(), Names{"af_rewarded_api_called"});
}

TEST_F(AdsTest, ImpressionsWaitForAnalyticsThenGoOutOnceEach) {
    UseSettings([](auto& s) { s.mrec.android = s.mrec.ios = "mrec-unit"; });
    _analytics->HoldDependencies();
    MediationManager* ads = MediationManager::Instance();
    CloudServicesManager::Instance();
    Frame();
    ads->InitializeMediation();
    Seconds(1.2f);  // the service starts, the MREC loads and is shown once

    EXPECT_TRUE(Impressions(*_analytics).empty());
    EXPECT_EQ(ads->WaitingImpressions(), 1u);
    ASSERT_EQ(_attribution->Names(), Names{"ad_revenue"}) << "attribution does not wait";

    _analytics->AnswerDependencies(HalvaneSDK::DependencyStatus::Available);
    const EventParameters expected = {{"ad_platform", std::string("AppLovin")},
                                      {"ad_source", std::string("Local")},
                                      {"ad_unit_name", std::string("mrec-unit")},
                                      {"ad_format", std::string("MREC")},
                                      {"value", 0.0},
                                      {"currency", std::string("USD")}};
    EXPECT_EQ(Impressions(*_analytics), std::vector<EventParameters>{expected});
    Seconds(1);
    EXPECT_EQ(Impressions(*_analytics).size(), 1u);
    EXPECT_TRUE(MediationManager::IsInitialize());
}

TEST_F(AdsTest, ReturningAfterAScreenshotIsNoResume) {
    struct Case {
        float awaySeconds;
        int resumeChecks;
    };
    const Case cases[] = {{0, 1}, {0.3f, 1}, {0.6f, 0}, {5, 0}};
    MediationManager* ads = MediationManager::Instance();
    Frame();
    int checks = 0;
    for (const Case& c : cases) {
        _engine.SetApplicationFocus(false);
        EXPECT_EQ(ads->StateCheckScreenShot(), 1);
        Seconds(c.awaySeconds);
        _engine.SetApplicationFocus(true);
        checks += c.resumeChecks;
        EXPECT_EQ(ads->ResumeChecks(), checks) << c.awaySeconds;
        EXPECT_EQ(ads->StateCheckScreenShot(), 0);
    }
}

TEST_F(AdsTest, AnAppOpenAdvertStaysFreshForFourHours) {
    auto clock = std::make_unique<engine::FakeWallClock>();
    engine::FakeWallClock* now = clock.get();
    auto previous = engine::SetClock(std::move(clock));
    UseSettings([](auto& s) { s.appOpenTestUnitId = "test-unit"; });
    auto service = std::make_unique<HalvaneSDK::LocalAppOpenAds>();
    auto* appOpenAds = service.get();
    HalvaneSDK::SetAppOpenAds(std::move(service));

    auto* manager = Make<HalvaneSDK::AppOpenAdManager>();
    manager->InitAOA();
    EXPECT_FALSE(manager->IsAdAvailable());
    Seconds(1.2f);
    EXPECT_EQ(appOpenAds->LoadedUnits(), Names{"test-unit"}) << "no platform id: the test unit";
    EXPECT_TRUE(manager->IsAdAvailable());
    now->Advance(4 * engine::kTicksPerHour - engine::kTicksPerSecond);
    EXPECT_TRUE(manager->IsAdTimeValid());
    now->Advance(2 * engine::kTicksPerSecond);
    EXPECT_FALSE(manager->IsAdAvailable());
    EXPECT_FALSE(manager->IsAdTimeValid());
    engine::SetClock(std::move(previous));
}

TEST_F(AdsTest, AnAppOpenImpressionRetriesUntilAnalyticsIsReady) {
    UseSettings([](auto& s) { s.appOpen.android = s.appOpen.ios = "aoa-unit"; });
    _analytics->HoldDependencies();
    CloudServicesManager::Instance();
    auto* manager = Make<HalvaneSDK::AppOpenAdManager>();
    manager->InitAOA();
    Seconds(1.2f);
    ASSERT_NE(manager->LoadedAd(), nullptr);

    engine::LogCapture log;
    manager->LoadedAd()->OnAdPaid.Raise(1'500'000, "USD");
    EXPECT_EQ(_attribution->Names(), Names{"ad_revenue"});
    EXPECT_TRUE(
        log.Contains("====> Halvane SDK:  AOA: Impression Data Value {value.GetType()} {value}"))
        << "the line as written, braces unfilled";
    Seconds(20);
    _analytics->AnswerDependencies(HalvaneSDK::DependencyStatus::Available);
    Seconds(9.8f);  // resends at 2, 6, 14 and 30 s
    EXPECT_TRUE(Impressions(*_analytics).empty());
    Seconds(0.4f);
    const auto sent = Impressions(*_analytics);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], (HalvaneSDK::EventParameter{"ad_format", std::string("Open Ads")}));
    EXPECT_EQ(sent[0][4], (HalvaneSDK::EventParameter{"value", 1.5}));
}

}  // namespace
