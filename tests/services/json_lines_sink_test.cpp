/*
 * Drives the sink that writes one JSON object per line, first directly and then through the
 * process-wide services. The fixture pins the engine clock so that timestamps compare as exact
 * text, and the tests read the files back from disk. The cases cover appending, a half-written
 * last line, separate files for the two event streams and a path that cannot be opened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "services/JsonLinesEventSink.h"
#include "services/LocalServices.h"
#include "services_fixture.h"

namespace {

using HalvaneSDK::EventParameters;

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));  // throws, failing the test, if malformed
    return lines;
}

class JsonLinesTest : public testing::Test {
  protected:
    JsonLinesTest() {
        // 250 * kTicksPerSecond / 1000 is a quarter of a second, hence the .250Z in the expected
        // timestamp. SetClock hands back the clock it replaces, which the destructor needs.
        _previousClock = engine::SetClock(std::make_unique<engine::FakeWallClock>(
            engine::TicksFromCivil({2026, 3, 4, 5, 6, 7}) + 250 * engine::kTicksPerSecond / 1000));
    }
    ~JsonLinesTest() override { engine::SetClock(std::move(_previousClock)); }

    ServicesTempDir _dir;
    std::unique_ptr<engine::WallClock> _previousClock;
};

TEST_F(JsonLinesTest, EachEventIsOneParseableLineAppendedInOrder) {
    const auto file = _dir.Path() / "analytics.jsonl";
    // This temporary sink is gone by the end of the statement, so its line must already be in the
    // file when the second sink opens it.
    HalvaneSDK::JsonLinesEventSink(file).Send("start_level_1", {});
    // A new sink on the same file appends, as the next run of the app would.
    HalvaneSDK::JsonLinesEventSink sink(file);
    const EventParameters impression{{"ad_platform", std::string("AppLovin")}, {"value", 0.0125}};
    sink.Send("ad_impression", impression);

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"name", "start_level_1"},
                                        {"parameters", nlohmann::json::object()},
                                        {"timestamp", "2026-03-04T05:06:07.250Z"}}));
    EXPECT_EQ(lines[1]["name"], "ad_impression");
    EXPECT_EQ(lines[1]["parameters"]["ad_platform"], "AppLovin");
    EXPECT_DOUBLE_EQ(lines[1]["parameters"]["value"].get<double>(), 0.0125);
}

TEST_F(JsonLinesTest, ALineTornByAKillIsClosedBeforeTheNextEvent) {
    const auto file = _dir.Path() / "analytics.jsonl";
    // The file ends inside an object and without a newline, as if the writer had stopped halfway.
    std::ofstream(file) << R"({"name":"start_level_1","parameters":{},"timestamp":""})"
                           "\n"
                        << R"({"name")";
    HalvaneSDK::JsonLinesEventSink(file).Send("win_level_1", {});
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // One whole line, the torn one and the new event. Without a newline put in first, the event
    // would be glued to the torn text and neither would parse.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], R"({"name")") << "the torn line stays as it was";
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "win_level_1");
}

TEST_F(JsonLinesTest, LocalServicesWriteAnalyticsAndAttributionToSeparateFiles) {
    HalvaneSDK::UseServices(_dir.Path(), {});
    HalvaneSDK::Analytics().Send("win_level_2", {});
    HalvaneSDK::Attribution().Send("completed_level_2", {});
    HalvaneSDK::CloseServices();

    const auto analytics = ReadLines(_dir.Path() / HalvaneSDK::ANALYTICS_FILE);
    const auto attribution = ReadLines(_dir.Path() / HalvaneSDK::ATTRIBUTION_FILE);
    ASSERT_EQ(analytics.size(), 1u);
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(analytics[0]["name"], "win_level_2");
    EXPECT_EQ(attribution[0]["name"], "completed_level_2");
}

TEST_F(JsonLinesTest, AnUnwritableFileLogsOnceAndGoesOn) {
    // A regular file stands where the parent folder should be, so the path below can be neither
    // created nor opened.
    const auto blocker = _dir.Path() / "not-a-folder";
    std::ofstream(blocker) << "x";
    HalvaneSDK::JsonLinesEventSink sink(blocker / "analytics.jsonl");
    engine::LogCapture log;
    sink.Send("start_level_1", {});
    sink.Send("start_level_2", {});
    // Two failed sends but one log line: the report is not repeated for each event.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot write events"));
}

}  // namespace
