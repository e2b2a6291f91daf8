/*
 * Follows remote config values from their sources to the getters the game calls. The asset lists
 * keys with a type and a default, a fetch copies the service's values for the listed keys into the
 * key-value store, and the HV_Data getters prefer the store and fall back to the asset. The
 * fixture's tests swap the asset, feed the in-memory service or write to the store, then read
 * through the getters. The plain tests check asset parsing and the services on their own.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "services/HV_Data.h"
#include "services/HV_RemoteConfig.h"
#include "services/JsonFileRemoteConfig.h"
#include "services_fixture.h"

namespace {

using HalvaneSDK::CloudServicesManager;
using HalvaneSDK::HV_Data;
using HalvaneSDK::HV_RemoteConfig;
using HalvaneSDK::RemoteConfigData;
using Type = RemoteConfigData::DATA_TYPE;

class RemoteConfigTest : public ServicesTest {
  protected:
    RemoteConfigTest() {
        // The event is static and outlives the fixture. The owner and name pair is what the
        // destructor passes to remove this handler, which would otherwise write into a destroyed
        // object.
        CloudServicesManager::OnRemoteConfigFetched.Add(
            {this, "record", [this](bool result) { _fetched.push_back(result); }});
    }
    ~RemoteConfigTest() override {
        CloudServicesManager::OnRemoteConfigFetched.Remove({this, "record"});
        // UseAsset replaces a process-wide registration, so the game's own asset is registered
        // again for later tests.
        HV_RemoteConfig::RegisterResource();
    }

    // Replaces the game's asset for this test.
    static void UseAsset(std::vector<RemoteConfigData> data) {
        // The loader captures the list by value because it can run after this function has
        // returned.
        engine::Resources::RegisterData(HV_RemoteConfig::RESOURCE_PATH,
                                        [data] { return std::any(HV_RemoteConfig(data)); });
    }
    static void UseTestAsset() {
        // One entry or more of each type: big_number is there for the overflow case, and the
        // capitals in TRUE show that the default's case does not matter.
        UseAsset({{"level_cap", Type::NUMBER, "7"},
                  {"big_number", Type::NUMBER, "1"},
                  {"caps_flag", Type::BOOLEAN, "TRUE"},
                  {"greeting", Type::STRING, "hello"}});
    }

    std::vector<bool> _fetched;
};

TEST_F(RemoteConfigTest, TheGameAssetListsEverySwitchTheGameReads) {
    struct Case {
        const char* key;
        bool expected;
    };
    const Case cases[] = {{"hien_qc", true},
                          {"show_banner", true},
                          {"show_banner_home", true},
                          {"Show_inter_from_lose_home", true},
                          {"Show_Inter_lose_retry", true},
                          {"Show_Inter_retry_inlevel", true},
                          {"enable_check_internet", true},
                          {"stage_ta", false}};
    engine::LogCapture log;
    for (const Case& c : cases) {
        const RemoteConfigData* entry = CloudServicesManager::GetRemoteConfigData(c.key);
        // An assertion that stops the test, since the next line follows the pointer.
        ASSERT_NE(entry, nullptr) << c.key;
        EXPECT_EQ(entry->Type, Type::BOOLEAN) << c.key;
        EXPECT_EQ(HV_Data::GetBoolData(c.key), c.expected) << c.key;
    }
    // Unknown keys and bad defaults log a warning, so silence shows that every key was found and
    // its default could be read.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RemoteConfigTest, GettersFallBackToTheAssetDefaultsUntilAValueIsStored) {
    UseTestAsset();
    EXPECT_EQ(HV_Data::GetIntData("level_cap"), 7);
    EXPECT_TRUE(HV_Data::GetBoolData("caps_flag")) << "\"TRUE\" in capitals is true";
    EXPECT_EQ(HV_Data::GetStringData("greeting"), "hello");

    // Booleans are stored as integers, here 0 for false. What counts is that a value is stored,
    // not what it is: 0 and an empty text still hide the asset's default.
    engine::Store().SetInt("level_cap", 3);
    engine::Store().SetInt("caps_flag", 0);
    engine::Store().SetString("greeting", "");
    EXPECT_EQ(HV_Data::GetIntData("level_cap"), 3);
    EXPECT_FALSE(HV_Data::GetBoolData("caps_flag"));
    EXPECT_EQ(HV_Data::GetStringData("greeting"), "") << "a stored empty text wins";
}

TEST_F(RemoteConfigTest, UnknownKeysAndBadDefaultsWarnAndReadNeutral) {
    // "7x" starts with a digit but is not a number as a whole, so it reads as 0 and not 7. The
    // second key differs from the one asked for below only in its capitals.
    UseAsset({{"bad_number", Type::NUMBER, "7x"}, {"Stage_TA", Type::BOOLEAN, "true"}});
    engine::LogCapture log;
    EXPECT_EQ(HV_Data::GetIntData("bad_number"), 0);
    EXPECT_TRUE(log.Contains("not an integer"));
    EXPECT_FALSE(HV_Data::GetBoolData("stage_ta")) << "keys compare case-sensitively";
    // The text getter can tell an unknown key from an empty value by nullopt; the integer getter
    // just gives 0.
    EXPECT_EQ(HV_Data::GetStringData("nope"), std::nullopt);
    EXPECT_EQ(HV_Data::GetIntData("nope"), 0);
    EXPECT_TRUE(log.Contains("====> Halvane SDK: Fetching Remote Config Data Key nope not found!"));
}

TEST_F(RemoteConfigTest, AFetchCopiesEveryListedKeyIntoTheStore) {
    UseTestAsset();
    // Set before the manager is first asked for, so the fetch finds them. 2.9 is stored as 2, and
    // 1e12, far above the 32-bit limit, ends as 2147483647 instead of wrapping.
    _remote->SetServerValues(
        {{"level_cap", 2.9}, {"big_number", 1e12}, {"caps_flag", false}, {"greeting", "hi"}});
    CloudServicesManager::Instance();
    Frame();

    EXPECT_EQ(_fetched, std::vector<bool>{true});
    // The fallback of -1 tells a stored value from a missing key; with a fallback of 0, the
    // caps_flag check below would pass even if nothing had been copied.
    EXPECT_EQ(engine::Store().GetInt("level_cap", -1), 2) << "numbers are truncated";
    EXPECT_EQ(HV_Data::GetIntData("big_number"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(engine::Store().GetInt("caps_flag", -1), 0);
    EXPECT_FALSE(HV_Data::GetBoolData("caps_flag"));
    EXPECT_EQ(HV_Data::GetStringData("greeting"), "hi");
}

TEST_F(RemoteConfigTest, AFailedFetchIsToldAndStoresTheServiceEmptyValues) {
    UseTestAsset();
    _remote->SetUnreachable();
    CloudServicesManager::Instance();
    Frame();

    // One failed fetch gives two notices, false and then true, because the copy still goes ahead.
    // The stored 0, false and empty text then hide the asset's 7, TRUE and hello.
    EXPECT_EQ(_fetched, (std::vector<bool>{false, true}));
    EXPECT_EQ(HV_Data::GetIntData("level_cap"), 0);
    EXPECT_FALSE(HV_Data::GetBoolData("caps_flag"));
    EXPECT_EQ(HV_Data::GetStringData("greeting"), "");
}

TEST_F(RemoteConfigTest, WithoutTheAssetNothingIsCopiedOrTold) {
    // An empty std::any stands for an asset that cannot be loaded. Without its list there are no
    // keys to copy, so the server's stage_ta never reaches the store.
    engine::Resources::RegisterData(HV_RemoteConfig::RESOURCE_PATH, [] { return std::any(); });
    _remote->SetServerValues({{"stage_ta", true}});
    engine::LogCapture log;
    CloudServicesManager::Instance();
    Frame();
    EXPECT_TRUE(_fetched.empty());
    EXPECT_FALSE(engine::Store().HasKey("stage_ta"));
    EXPECT_TRUE(log.Contains("Remote Config not set"));
    EXPECT_TRUE(CloudServicesManager::IsReady()) << "analytics runs regardless";
}

TEST(RemoteConfigAssetTest, HostileAssetsAreRefusedWithOneLine) {
    // 1e300 and -2147483649 lie outside a signed 32-bit integer, whose lowest value is
    // -2147483648. 0.5 is not whole, "0" is text instead of a number, and the last case has an
    // object where the list belongs.
    const char* cases[] = {
        // Cast to the type's enum, each of these was undefined.
        R"({"_data": [{"VariableName": "k", "Type": 1e300}]})",
        R"({"_data": [{"VariableName": "k", "Type": -2147483649}]})",
        R"({"_data": [{"VariableName": "k", "Type": 0.5}]})",
        R"({"_data": [{"VariableName": "k", "Type": "0"}]})",
        R"({"_data": {"VariableName": "k"}})",
    };
    for (const char* text : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(HV_RemoteConfig::FromJson(nlohmann::json::parse(text))) << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
    }
    // 7 is whole and in range but matches no known type. Unlike the cases above it does not make
    // the asset fail, and the entry is kept.
    const auto read = HV_RemoteConfig::FromJson(
        nlohmann::json::parse(R"({"_data": [{"VariableName": "k", "Type": 7}]})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Data().at(0).VariableName, "k") << "an unknown kind is read as text";
}

TEST(RemoteConfigServiceTest, TypedReadsOfEachKindOfValue) {
    struct Case {
        nlohmann::json value;
        double asDouble;
        bool asBool;
        std::string asString;
    };
    // The boolean is not derived from the double: the text "3" reads as 3 but false, and the text
    // "true" as 0 but true. Of the texts here only "true" and "1" are true, while the number 2.5
    // is true and 0 false.
    const Case cases[] = {{2.5, 2.5, true, "2.5"},
                          {0, 0, false, "0"},
                          {true, 1, true, "true"},
                          {"3", 3, false, "3"},
                          {"true", 0, true, "true"},
                          {"", 0, false, ""},
                          // Some consoles send every switch as text.
                          {"1", 1, true, "1"}};
    for (const Case& c : cases) {
        HalvaneSDK::MemoryRemoteConfig remote;
        remote.SetServerValues({{"k", c.value}});
        ASSERT_TRUE(remote.FetchAndActivate());
        EXPECT_DOUBLE_EQ(remote.GetDouble("k"), c.asDouble) << c.value;
        EXPECT_EQ(remote.GetBool("k"), c.asBool) << c.value;
        EXPECT_EQ(remote.GetString("k"), c.asString) << c.value;
    }
}

TEST(RemoteConfigServiceTest, FetchedValuesWinOverInServiceDefaultsAndFailuresKeepThem) {
    ServicesTempDir dir;
    const auto file = dir.Path() / "remote_config.json";
    HalvaneSDK::JsonFileRemoteConfig remote(file);
    // draw_theme is never in the file, so it shows that a default still answers for a key the
    // fetch did not bring.
    remote.SetDefaults({{"draw_theme", 1}, {"stage_ta", false}});
    EXPECT_FALSE(remote.FetchAndActivate()) << "no file: the server cannot be reached";
    EXPECT_EQ(remote.GetDouble("draw_theme"), 1);

    // The temporary stream is closed at the end of the statement, so the fetch sees the whole
    // text.
    std::ofstream(file) << R"({"stage_ta": true})";
    ASSERT_TRUE(remote.FetchAndActivate());
    EXPECT_TRUE(remote.GetBool("stage_ta"));
    EXPECT_EQ(remote.GetDouble("draw_theme"), 1);
    EXPECT_EQ(remote.GetString("missing"), "");

    // The first text is not JSON at all; the second is balanced but nested 100000 levels deep.
    // Both must fail the fetch without throwing.
    for (const std::string& text :
         {std::string("{ not json"),
          R"({"stage_ta":)" + std::string(100000, '[') + std::string(100000, ']') + "}"}) {
        std::ofstream(file) << text;
        engine::LogCapture log;
        EXPECT_FALSE(remote.FetchAndActivate());
        // The default for stage_ta is false, so true can come only from the earlier fetch and not
        // from a fall back to the defaults.
        EXPECT_TRUE(remote.GetBool("stage_ta")) << "the last good values stay active";
    }
}

}  // namespace

TEST(RemoteConfigServiceTest, AFolderWhereTheFileBelongsIsAFailedFetch) {
    ServicesTempDir dir;
    // On Linux a directory can be opened for reading and fails only when read, so a successful
    // open does not prove that there is a file.
    const auto folder = dir.Path() / "remote_config.json";
    std::filesystem::create_directory(folder);
    HalvaneSDK::JsonFileRemoteConfig remote(folder);
    engine::LogCapture log;
    EXPECT_FALSE(remote.FetchAndActivate());
    EXPECT_TRUE(log.Contains("is not a file")) << "one clear line, no exception";
}
