/*
 * Checks how levels, item tables and level lists are read from JSON and written back. Good input
 * must survive the round trip, field by field and under the names used in the data. Bad input,
 * whether cut off, too large, too deep, out of range or pointing outside its folder, must come
 * back as an error that says what is wrong, not as an exception. Tests that need files write them
 * to scratch folders of their own; the others parse text directly or build the records in code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "board_fixtures.h"
#include "levels/records/ItemDataSO.h"
#include "levels/records/StageContainerSO.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "support/scratch_dir.h"

using namespace fixtures;

namespace {

std::filesystem::path TempDir(const char* name) {
    // Static, so one scratch folder serves all calls. Each call empties its own named folder
    // inside it, so a test does not see files from another.
    static const ScratchDir root("embertrays_records");
    auto dir = root.Path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The stream is closed when the statement ends, so the text is complete before a loader opens
    // the file.
    std::ofstream(path) << text;
}

TEST(StageContainer, EntriesReachingOutsideTheListsFolderAreRefused) {
    const auto dir = TempDir("container-escape");
    // The file exists and is a valid level. The load can therefore fail only because of where the
    // entry leads, not because nothing is there.
    Write(dir / "outside.json", Stage({Triple({"aaa"})}).ToJsonText());
    Write(dir / "levels" / "one.json", Stage({Triple({"aaa"})}).ToJsonText());
    // One entry steps straight out of the folder, one goes down first and then out, and one is an
    // absolute path. From levels, one/../../outside.json ends at the same outside.json as the
    // first.
    for (const std::string& entry :
         {std::string("../outside.json"), std::string("one/../../outside.json"),
          (dir / "outside.json").string()}) {
        SCOPED_TRACE(entry);
        Write(dir / "levels" / "StageContainerSO.json",
              R"({"allStages": ["one.json"], "allStages2": [")" + entry + R"("]})");
        auto container = StageContainerFiles::Load(dir / "levels" / "StageContainerSO.json");
        ASSERT_FALSE(container);
        EXPECT_NE(container.Error().find("leaves the level folder"), std::string::npos)
            << container.Error();
    }
}

}  // namespace

TEST(StageRecords, JsonRoundTripKeepsEveryField) {
    auto stage =
        Stage({Triple({"aaB", ".bb"}, 2), Double({".."}), AdTray(TrayType::Single, {".", "c"})});
    // 90.7 has no exact binary form, so the text needs enough digits to read back as the very same
    // float.
    stage.Config.LimitData = {LimitType::Time, 90.7f};
    stage.Config.TrayData[1].Disable = true;
    stage.Config.TrayData[0].GridPosition = {2, 1};
    stage.Config.TrayData[0].WorldPosition = {1.5f, -0.25f, 0};
    stage.Config.ShipperData = {true, 30, {{2, 70, ItemShipperOption::DeepLayer}}};

    auto parsed = StageDataSO::Parse(stage.ToJsonText(), "copy");
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(parsed.Value().Config, stage.Config);
    // The name comes from the second argument, not from the JSON.
    EXPECT_EQ(parsed.Value().Name(), "copy");
}

TEST(StageRecords, FieldsUseTheEditorNames) {
    // Enums are stored as numbers: limit type 0 is Time, tray type 2 is Double and order layer 1
    // is FirstLayer. Reordering one of these enums would change the meaning of stored levels. ID
    // -1 marks an empty slot.
    const char* text = R"({"Config": {"Id": "L1", "LimitData": {"Type": 0, "LimitValue": 120},
        "TrayData": [{"Disable": false, "IsAds": true, "Type": 2, "GridPosition": {"x": 1, "y": 0},
          "WorldPosition": {"x": 0.5, "y": 1, "z": 0}, "BlockSkewerId": -1,
          "RowSkewerDatas": [{"SkewerDatas": [{"ID": 4, "IsSecret": true}, {"ID": -1, "IsSecret": false}]}]}],
        "ItemSet": [4], "ShipperData": {"Active": true, "PercentMergedItem": 50,
          "ShipperDataDetails": [{"ItemAmount": 1, "Second": 40, "Layer": 1}]}}})";
    auto parsed = StageDataSO::Parse(text, "L1");
    ASSERT_TRUE(parsed) << parsed.Error();
    const auto& config = parsed.Value().Config;
    EXPECT_EQ(config.LimitData.Type, LimitType::Time);
    ASSERT_EQ(config.TrayData.size(), 1u);
    EXPECT_TRUE(config.TrayData[0].IsAds);
    EXPECT_EQ(config.TrayData[0].Type, TrayType::Double);
    EXPECT_EQ(config.TrayData[0].GridPosition, (Vector2Int{1, 0}));
    EXPECT_EQ(config.TrayData[0].RowSkewerDatas[0].SkewerDatas[0], (SkewerData{4, true}));
    EXPECT_EQ(config.ShipperData.ShipperDataDetails[0].Layer, ItemShipperOption::FirstLayer);
}

TEST(StageRecords, LoadFailuresComeBackAsErrorsNamingTheFile) {
    const auto dir = TempDir("failures");
    Write(dir / "broken.json", "{\"Config\": {\"TrayData\": 5");
    Write(dir / "wrong.json", R"({"Config": {"TrayData": [{"Type": "triple"}]}})");
    Write(dir / "empty.json", "{}");
    // The brackets are never closed, yet the expected reason is the depth. The limit has to act
    // while reading, before a parser could follow 100000 levels.
    Write(dir / "deep.json", R"({"Config": )" + std::string(100000, '[') + "}");
    // Starts as an empty file and is then stretched to one byte over the limit, with no need to
    // build that much text in memory.
    Write(dir / "huge.json", "");
    // A level this size cost gigabytes to read; it is refused unread.
    std::filesystem::resize_file(dir / "huge.json", engine::MAX_JSON_FILE_BYTES + 1);
    // Pairs each file with a part of the error expected for it. missing.json is the one that is
    // never written.
    const std::pair<const char*, const char*> cases[] = {
        {"broken.json", "parse_error"},      {"wrong.json", "type_error"},
        {"empty.json", "no \"Config\""},     {"missing.json", "not found"},
        {"deep.json", "nested deeper than"}, {"huge.json", "is too large"},
    };
    for (const auto& [name, reason] : cases) {
        auto loaded = StageDataSO::Load(dir / name);
        EXPECT_FALSE(loaded) << name;
        EXPECT_NE(loaded.Error().find(name), std::string::npos) << loaded.Error();
        EXPECT_NE(loaded.Error().find(reason), std::string::npos) << loaded.Error();
    }
}

// Numbers the game cannot place or count fail the load, with the field and its place named,
// before any of them reaches a cast.
TEST(StageRecords, NumbersOutOfRangeFailTheLoadNamingTrayAndField) {
    // A valid level with a triple of two rows and a double of one. Each case below breaks a single
    // value in it.
    const auto sound =
        nlohmann::json::parse(Stage({Triple({"aa.", "a.."}), Double({".."})}, "L").ToJsonText());
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* error;
    };
    // Each pointer names the one value to replace, and the error must give the same place in
    // words: trays, rows and slots count from 0. The last case writes to slot 3 of a row that ends
    // at slot 2; the JSON library appends there, so the row grows to four.
    const Case cases[] = {
        {"/Config/LimitData/LimitValue", 3e9, "LimitValue is 3000000000, outside 0..3600"},
        {"/Config/TrayData/1/RowSkewerDatas/0/SkewerDatas/1/ID", 1e300,
         "tray 1, row 0, slot 1: ID is 1e+300, outside -1..999"},
        {"/Config/TrayData/0/WorldPosition/x", 1e38,
         "tray 0: WorldPosition.x is 1e+38, outside -10..10"},
        {"/Config/TrayData/1/WorldPosition/y", 1e300,
         "tray 1: WorldPosition.y is 1e+300, outside -10..10"},
        {"/Config/TrayData/0/GridPosition/y", 3000000000u,
         "tray 0: GridPosition.y is 3000000000, outside -64..64"},
        {"/Config/TrayData/0/Type", 7, "tray 0: Type is 7, outside 0..2"},
        {"/Config/TrayData/0/BlockSkewerId", 2.5,
         "tray 0: BlockSkewerId is 2.5, not a whole number"},
        {"/Config/ItemSet/0", -5, "ItemSet entry 0: id is -5, outside 0..999"},
        {"/Config/ShipperData/ShipperDataDetails", nlohmann::json::parse(R"([{"Second": 1e9}])"),
         "order 0: Second is 1000000000, outside 0..3600"},
        {"/Config/ShipperData/PercentMergedItem", -1e20,
         "PercentMergedItem is -1e+20, outside 0..100"},
        {"/Config/TrayData/0/RowSkewerDatas/0/SkewerDatas/3",
         sound["Config"]["TrayData"][0]["RowSkewerDatas"][0]["SkewerDatas"][0],
         "tray 0, row 0: SkewerDatas lists 4; the game holds at most 3"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so an earlier bad value cannot cause a later error.
        auto json = sound;
        json[nlohmann::json::json_pointer(c.pointer)] = c.value;
        const auto parsed = StageDataSO::Parse(json.dump(), "L", "L.json");
        ASSERT_FALSE(parsed) << c.pointer;
        // Compares the whole message, including the source name passed as the third argument of
        // Parse.
        EXPECT_EQ(parsed.Error(), std::string("L.json: ") + c.error) << c.pointer;
    }
    auto crowded = sound;
    // Two trays plus 2000 copies of the second make the 2002 in the message.
    for (int t = 0; t < 2000; ++t)
        crowded["Config"]["TrayData"].push_back(sound["Config"]["TrayData"][1]);
    EXPECT_EQ(StageDataSO::Parse(crowded.dump(), "L", "L.json").Error(),
              "L.json: TrayData lists 2002; the game holds at most 16");
}

TEST(StageRecords, CheckMathItemReportsCountsNotMultipleOfThree) {
    // Id 0 four times (one on a disabled tray, which still counts), id 1 three times; empty
    // slots are never reported.
    auto stage = Stage({Triple({"aab", "bb."}), Triple({"a.."})}, "L7");
    // Tray 1 holds the fourth a, so the total of 4 is reached only if disabled trays are counted.
    stage.Config.TrayData[1].Disable = true;
    // Not just -1 but any negative id has to be treated as empty; counted as a kind, this one
    // would add a second line.
    stage.Config.TrayData[0].RowSkewerDatas[1].SkewerDatas[2].ID = -3;
    // A fourth skewer in a three-wide row. With it id 0 comes to 2 + 1 + 1 = 4, while id 1 has 1 +
    // 2 = 3 and is not reported.
    stage.Config.TrayData[0].RowSkewerDatas[0].SkewerDatas.push_back({0, false});
    // Must exist before the call, as it can only catch what is logged while it is there.
    engine::LogCapture log;
    const auto lines = stage.CheckMathItem();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "L7, id: 0, amount: 4");
    EXPECT_TRUE(log.Contains("L7, id: 0, amount: 4"));
}

TEST(ItemTable, GetItemSpriteTakesTheFirstMatchAndNothingWhenMissing) {
    ItemDataSO items;
    // Id 3 is listed twice on purpose: the first entry wins. Id 4 is left out for the missing
    // case.
    items.ItemConfigs = {{3, "first.svg"}, {3, "second.svg"}, {5, "five.svg"}};
    EXPECT_EQ(items.GetItemSprite(3), "first.svg");
    EXPECT_EQ(items.GetItemSprite(4), std::nullopt);
}

TEST(ItemTable, ShippedTableHasAPictureForEveryKind) {
    auto items = ItemDataSO::Load(EMBER_ASSET_DIR "/data/ItemDataSO.json");
    ASSERT_TRUE(items) << items.Error();
    // Without a lower bound an empty table would pass the loop below unchecked.
    ASSERT_GE(items.Value().ItemConfigs.size(), 36u);
    for (const auto& config : items.Value().ItemConfigs)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(EMBER_ASSET_DIR) / config.icon))
            << config.icon;
}

// A folder where a record file belongs reads as a failed load, never as an exception.
TEST(RecordFiles, AFolderInAFilesPlaceIsAFailedLoad) {
    const auto dir = TempDir("folders");
    // Makes a folder under each record's file name, so the path exists but cannot be read as a
    // file.
    for (const char* name : {"ItemDataSO.json", "StageContainerSO.json", "levels/one.json"})
        std::filesystem::create_directories(dir / name);
    auto items = ItemDataSO::Load(dir / "ItemDataSO.json");
    auto container = StageContainerSO::Load(dir / "StageContainerSO.json");
    auto stage = StageDataSO::Load(dir / "levels/one.json");
    for (const std::string& error : {items.Error(), container.Error(), stage.Error()})
        EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
}

TEST(StageContainer, ListsResolveAgainstTheContainerFolderAndShareFiles) {
    const auto dir = TempDir("container");
    // one.json is named by both lists, which must be allowed.
    Write(dir / "levels" / "one.json", Stage({Triple({"aaa"})}).ToJsonText());
    Write(dir / "levels" / "two.json", Stage({Triple({"bbb"})}).ToJsonText());
    Write(
        dir / "StageContainerSO.json",
        R"({"allStages": ["levels/one.json"], "allStages2": ["levels/two.json", "levels/one.json"]})");
    auto container = StageContainerSO::Load(dir / "StageContainerSO.json");
    ASSERT_TRUE(container) << container.Error();
    // True selects allStages and false allStages2.
    EXPECT_EQ(container.Value().AllStages(true).size(), 1u);
    ASSERT_EQ(container.Value().AllStages(false).size(), 2u);
    // The list order is kept, and the stage takes its name from the file without the extension.
    EXPECT_EQ(container.Value().AllStages(false)[1].Name(), "one");

    // Replaces the list with one that names an absent level. A single missing file fails the whole
    // container instead of being skipped, and the error has to name it.
    Write(dir / "StageContainerSO.json",
          R"({"allStages": ["levels/gone.json"], "allStages2": []})");
    auto missing = StageContainerSO::Load(dir / "StageContainerSO.json");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error().find("gone.json"), std::string::npos);
}
