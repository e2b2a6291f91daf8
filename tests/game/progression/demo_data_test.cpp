/*
 * Checks that a JSON demo file can set up hearts, their times and the daily task record, and that
 * an unreadable file is turned down. Reading and applying are two steps: FromFile parses and
 * checks the file and returns nothing on failure, and Seed then writes the parsed values to the
 * store. Load reads the state back in the same shape, which the tests use to compare the result.
 */
#include <fstream>

#include "game/progression/CommonData.h"
#include "game/progression/DemoData.h"
#include "platform/log/Log.h"
#include "progression_fixture.h"
#include "support/scratch_dir.h"

namespace {

class DemoDataTest : public ProgressionTest {
  protected:
    // The counter gives each file a name of its own, so several can exist in one test. The stream
    // is a temporary and closes at the end of its statement, so the text is on disk before the
    // path is returned.
    std::filesystem::path Write(const std::string& text) {
        std::filesystem::path file = _dir.Path() / ("demo" + std::to_string(++_files) + ".json");
        std::ofstream(file) << text;
        return file;
    }
    int _files = 0;
    ScratchDir _dir;
};

TEST_F(DemoDataTest, AFileSeedsHeartsTheirTimesAndTheDailyTasks) {
    // Starts from full hearts, so the 3 read back later can only have come from the file.
    CommonData::SetHeart(5);
    const auto demo = DemoData::FromFile(Write(R"({
        "heart": 3,
        "HeartTime": [638400000000000000, 638400018000000000],
        "DailyTaskData": {"LastDay": 638399000000000000, "TasksClaimed": [2],
                          "TaskDetails": [{"TaskId": 1, "TaskProgressDetails":
                                           [{"TaskType": 2, "Progress": 4}]}]}})"));
    ASSERT_TRUE(demo);
    demo->Seed();
    DailyTaskData::ResetCache();  // as the next run reads it
    const DemoData seeded = DemoData::Load();
    EXPECT_EQ(seeded.heart, 3);
    // Two times go with three hearts, one for each heart missing from the capacity.
    EXPECT_EQ(seeded.heartTime,
              (std::vector<engine::Ticks>{638400000000000000, 638400018000000000}));
    EXPECT_EQ(seeded.dailyTaskData.LastDay, 638399000000000000);
    EXPECT_EQ(seeded.dailyTaskData.TasksClaimed, std::vector<int>{2});
    ASSERT_EQ(seeded.dailyTaskData.TaskDetails.size(), 1u);
    EXPECT_EQ(seeded.dailyTaskData.TaskDetails[0].TaskProgressDetails[0].Progress, 4);

    // What the file leaves out stays as it was; hearts never go below 0 and the list keeps one
    // time per heart of the capacity.
    DemoData::FromFile(Write(R"({"heart": -4, "HeartTime": [1, 2, 3, 4, 5, 6, 7]})"))->Seed();
    const DemoData clamped = DemoData::Load();
    // The -4 is raised to 0, and the seven times are cut to the capacity.
    EXPECT_EQ(clamped.heart, 0);
    EXPECT_EQ(clamped.heartTime.size(), static_cast<size_t>(Configs::HEART_MAX()));
    // This second file has no task record, so the one seeded by the first must still be there.
    EXPECT_EQ(clamped.dailyTaskData.TasksClaimed, std::vector<int>{2});

    // Hearts alone: the count keeps the list in step, one time per missing heart.
    engine::SetStore(nullptr);
    // The store was just emptied, so the times counted below cannot be left over from the earlier
    // seeds.
    DemoData::FromFile(Write(R"({"heart": 3})"))->Seed();
    EXPECT_EQ(CommonData::Heart(), 3);
    EXPECT_EQ(CommonData::HeartTime().size(), static_cast<size_t>(Configs::HEART_MAX() - 3));
}

TEST_F(DemoDataTest, AFileThatCannotBeReadSeedsNothingAndSaysWhy) {
    std::filesystem::create_directory(_dir.Path() / "folder");
    // The cases range from paths that cannot be opened to JSON with a wrong type or a number
    // beyond int. The last is valid JSON behind padding spaces, so its size alone is the reason
    // for refusing it.
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {"missing", _dir.Path() / "none.json"},
        {"a folder", _dir.Path() / "folder"},
        {"torn", Write(R"({"heart": 3, "HeartT)")},
        {"not an object", Write("[3]")},
        {"a heart that is no number", Write(R"({"heart": "three"})")},
        {"a heart out of range", Write(R"({"heart": 99999999999})")},
        {"a task record that is no object", Write(R"({"DailyTaskData": 7})")},
        {"too big", Write(std::string(DemoData::MAX_FILE_BYTES + 1, ' ') + "{}")},
    };
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        // A new capture for each case ties the single expected line to that file.
        engine::LogCapture log;
        EXPECT_FALSE(DemoData::FromFile(file));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

}  // namespace
