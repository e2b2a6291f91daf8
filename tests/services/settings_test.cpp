/*
 * Checks how a services settings file turns into a ServicesSettings value. Each test writes small
 * JSON files into its own temporary folder, loads them and compares the fields. The first covers a
 * readable file with one badly typed value, the second covers paths that cannot give a settings
 * object, where the checked strings must come back empty.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/log/Log.h"
#include "services/ServicesSettings.h"
#include "services_fixture.h"

namespace {

using HalvaneSDK::LoadServicesSettings;

TEST(ServicesSettingsTest, AFileFillsItsFieldsAndAWrongTypeKeepsTheDefault) {
    ServicesTempDir dir;
    const auto file = dir.Path() / "services.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(file) << R"({
        "mediation": {"sdk_key": "secret-key", "fail_loads": true},
        "rewarded": {"android": "rw-a", "ios": "rw-i"},
        "app_open": {"android": "", "test": "aoa-test"},
        "consent": {"form_required": "yes"},
        "remote_config": {"url": "https://config.example/game.json", "timeout_seconds": 3},
        "analytics": {"url": "https://events.example/batch", "key": "k"}
    })";
    // Capturing has to start before the load, since the wrong-type message is expected from that
    // call.
    engine::LogCapture log;
    const HalvaneSDK::ServicesSettings s = LoadServicesSettings(file);
    EXPECT_EQ(s.mediationSdkKey, "secret-key");
    EXPECT_TRUE(s.failAdLoads);
    EXPECT_EQ(s.rewarded.ForPlatform(), "rw-a") << "a desktop build takes the Android id";
    EXPECT_EQ(s.appOpenTestUnitId, "aoa-test");
    EXPECT_EQ(s.remoteConfigUrl, "https://config.example/game.json");
    EXPECT_EQ(s.remoteConfigTimeoutSeconds, 3);
    EXPECT_EQ(s.analyticsKey, "k");
    EXPECT_FALSE(s.consentFormRequired);
    EXPECT_TRUE(log.Contains("consent.form_required has the wrong type"));
    // The key was loaded, yet no captured log line may contain it.
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("secret-key"), std::string::npos);
}

TEST(ServicesSettingsTest, MissingDamagedOrFolderFilesGiveEmptyDefaults) {
    ServicesTempDir dir;
    std::filesystem::create_directory(dir.Path() / "folder.json");
    // The text stops inside a string value, so even the partly read key "ab" must not reach the
    // settings.
    std::ofstream(dir.Path() / "torn.json") << R"({"mediation": {"sdk_key": "ab)";
    for (const char* name : {"missing.json", "folder.json", "torn.json"}) {
        const HalvaneSDK::ServicesSettings s = LoadServicesSettings(dir.Path() / name);
        EXPECT_TRUE(s.mediationSdkKey.empty() && s.analyticsUrl.empty() &&
                    s.remoteConfigUrl.empty() && s.interstitial.ForPlatform().empty())
            << name;
    }
}

}  // namespace
