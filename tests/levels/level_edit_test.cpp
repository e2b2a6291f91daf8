/*
 * Exercises level editing from the first edit to a proven plan. LevelDocument takes the edits and
 * keeps the undo history, LevelFiles decides where a level may be written and edits the level
 * lists, LevelVerdict checks a submitted stage on a worker, and BoardAfter replays the plan it
 * found. Most tests share one small winnable level. A verdict carries the revision number given to
 * Submit, which is how a caller tells a result for the current board from one for an earlier
 * board.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "board_fixtures.h"
#include "levels/edit/LevelDocument.h"
#include "levels/edit/LevelFiles.h"
#include "levels/edit/LevelVerdict.h"
#include "levels/edit/PlanSteps.h"
#include "levels/records/StageContainerSO.h"
#include "support/scratch_dir.h"

using namespace fixtures;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings as they are on disk; the byte for byte comparison depends on it.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Three triple trays holding two kinds, mixed, with a free slot on each, and a row of a third
// kind behind the first tray.
LevelDocument ThreeTrayLevel() {
    LevelDocument doc;
    for (int t = 0; t < 3; ++t) doc.AddTray(TrayType::Triple);
    // Kinds 4 and 7 each appear three times here, and kind 9 three times in the row behind. Merges
    // take three alike, so these counts let the board be emptied; the verdict and plan tests rely
    // on that.
    const int front[3][2] = {{4, 7}, {7, 4}, {4, 7}};
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 2; ++s) doc.SetSkewer(t, 0, s, front[t][s]);
    doc.AddRow(0);
    for (int s = 0; s < 3; ++s) doc.SetSkewer(0, 1, s, 9);
    return doc;
}

}  // namespace

TEST(LevelEditing, EveryShippedLevelSavesBackByteForByte) {
    const auto files = StageContainerFiles::Load(EMBER_ASSET_DIR "/data/StageContainerSO.json");
    ASSERT_TRUE(files) << files.Error();
    int levels = 0;
    for (const auto& entry : fs::directory_iterator(EMBER_ASSET_DIR "/data/levels")) {
        SCOPED_TRACE(entry.path().string());
        auto stage = StageDataSO::Load(entry.path());
        ASSERT_TRUE(stage) << stage.Error();
        // The stage is moved into the document, so from here on it is read through doc.Stage().
        LevelDocument doc(std::move(stage).Value());
        // An edit undone leaves nothing behind either.
        doc.AddRow(0);
        doc.Undo();
        EXPECT_FALSE(doc.Dirty());
        EXPECT_EQ(doc.Stage().ToJsonText(), Read(entry.path()));
        ++levels;
    }
    // The folder may hold more levels than the first list names. Without this count an empty
    // folder would pass, as the loop would compare nothing.
    EXPECT_GE(levels, static_cast<int>(files.Value().allStages.size()));
}

TEST(LevelEditing, BuildsALevelFromNothingWithItsItemSetInStep) {
    LevelDocument doc = ThreeTrayLevel();
    const auto& c = doc.Config();
    ASSERT_EQ(c.TrayData.size(), 3u);
    EXPECT_EQ(c.ItemSet, (std::vector<int>{4, 7, 9}));
    // New trays take free cells, not one another's place.
    EXPECT_NE(c.TrayData[0].WorldPosition, c.TrayData[1].WorldPosition);
    EXPECT_NE(c.TrayData[1].WorldPosition, c.TrayData[2].WorldPosition);
    // A lock's kind is part of the set; a kind used nowhere any more leaves it.
    doc.SetLock(2, 12);
    EXPECT_EQ(doc.Config().ItemSet, (std::vector<int>{4, 7, 9, 12}));
    // Goes by index and asks for Config() again at each step, because SetSkewer changes the very
    // rows being walked. The fixed three slots hold as all the trays are triples.
    for (int t = 0; t < 3; ++t)
        for (int r = 0; r < static_cast<int>(doc.Config().TrayData[t].RowSkewerDatas.size()); ++r)
            for (int s = 0; s < 3; ++s)
                if (doc.Config().TrayData[t].RowSkewerDatas[r].SkewerDatas[s].ID == 7)
                    doc.SetSkewer(t, r, s, -1);
    // Kind 12 stays although no skewer has it: the lock on tray 2 still names it.
    EXPECT_EQ(doc.Config().ItemSet, (std::vector<int>{4, 9, 12}));
}

TEST(LevelEditing, UndoAndRedoWalkEveryEditBackAndForth) {
    LevelDocument doc = ThreeTrayLevel();
    // seen[i] is a copy of the config after i edits, seven entries for six edits. The two loops
    // below compare each undo and redo with its copy.
    std::vector<StageDataConfig> seen{doc.Config()};
    doc.AddRow(1);
    seen.push_back(doc.Config());
    doc.SetSecret(1, 0, 1, true);
    seen.push_back(doc.Config());
    doc.SetTimeLimit(90);
    seen.push_back(doc.Config());
    doc.AddOrder({2, 45, ItemShipperOption::FirstLayer});
    seen.push_back(doc.Config());
    // The position is rounded when stored: x comes back as -2 in the check below, while 3.5 is
    // kept. Tray 0 keeps its index because the tray deleted next is the last one.
    doc.MoveTray(0, {-2.004f, 3.5f, 0});
    seen.push_back(doc.Config());
    doc.DeleteTray(2);
    seen.push_back(doc.Config());
    EXPECT_EQ(doc.Config().TrayData[0].WorldPosition, (engine::Vec3{-2, 3.5f, 0}));
    EXPECT_TRUE(doc.Config().ShipperData.Active);
    EXPECT_EQ(doc.Config().LimitData.Type, LimitType::Time);

    // Stops at 1, since undoing the edit that led to seen[i] must give seen[i - 1], and seen[0] is
    // the level before these edits.
    for (size_t i = seen.size() - 1; i > 0; --i) {
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(doc.Config(), seen[i - 1]) << "undo to step " << i - 1;
    }
    for (size_t i = 1; i < seen.size(); ++i) {
        ASSERT_TRUE(doc.Redo());
        EXPECT_EQ(doc.Config(), seen[i]) << "redo to step " << i;
    }
    // All six edits are in place again, so there is nothing further to redo.
    EXPECT_FALSE(doc.Redo());
    // A new edit after an undo drops what could have been redone.
    doc.Undo();
    // The undo above brought back only the deleted tray, so the 90 second limit is still set. Zero
    // removes it and turns the limit back into a move limit, which makes this a real edit.
    doc.SetTimeLimit(0);
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(doc.Config().LimitData.Type, LimitType::Move);
}

TEST(LevelEditing, EditsThatCannotApplyChangeNothingAndLeaveNoUndoStep) {
    LevelDocument doc = ThreeTrayLevel();
    // Building the level was itself a run of edits. Marking it saved gives Dirty() a false start
    // value, so a refused edit that touches the document would show.
    doc.MarkSaved();
    const int revision = doc.Revision();
    struct Case {
        const char* what;
        std::function<bool(LevelDocument&)> edit;
    };
    // The indexes sit just past what the level has: trays 0 to 2, rows 0 and 1 on tray 0, slots 0
    // to 2 on a triple. Writing 4 where a 4 already stands is valid input, yet it must count as no
    // edit, or undo would gain a step that does nothing.
    const std::vector<Case> cases = {
        {"tray past the end", [](LevelDocument& d) { return d.DeleteTray(3); }},
        {"negative tray", [](LevelDocument& d) { return d.AddRow(-1); }},
        {"row past the end", [](LevelDocument& d) { return d.SetSkewer(0, 2, 0, 4); }},
        {"slot past the width", [](LevelDocument& d) { return d.SetSkewer(0, 0, 3, 4); }},
        {"id past the table", [](LevelDocument& d) { return d.SetSkewer(0, 0, 0, 5000); }},
        {"the only row", [](LevelDocument& d) { return d.RemoveRow(1, 0); }},
        {"same value again", [](LevelDocument& d) { return d.SetSkewer(0, 0, 0, 4); }},
        {"countdown past the cap", [](LevelDocument& d) { return d.SetTimeLimit(100000); }},
        {"order without kinds",
         [](LevelDocument& d) {
             return d.AddOrder({0, 30});
         }},
        {"order without time",
         [](LevelDocument& d) {
             return d.AddOrder({1, 0});
         }},
        {"no such order", [](LevelDocument& d) { return d.RemoveOrder(0); }},
        {"share past all", [](LevelDocument& d) { return d.SetCustomerShare(101); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, not a reference, or the comparison after the edit would hold the config against
        // itself.
        const StageDataConfig before = doc.Config();
        EXPECT_FALSE(c.edit(doc));
        EXPECT_EQ(doc.Config(), before);
    }
    EXPECT_EQ(doc.Revision(), revision);
    EXPECT_FALSE(doc.Dirty());
    // A cover needs a skewer to cover.
    EXPECT_FALSE(doc.SetSecret(0, 0, 2, true));
}

TEST(LevelEditing, TrayTypeChangeResizesEveryRow) {
    LevelDocument doc = ThreeTrayLevel();
    ASSERT_TRUE(doc.SetTrayType(0, TrayType::Single));
    for (const auto& row : doc.Config().TrayData[0].RowSkewerDatas)
        EXPECT_EQ(row.SkewerDatas.size(), 1u);
    // Kind 9 stands only in the back row of tray 0, so its place in the set shows that the
    // narrowed row kept one skewer. Kinds 4 and 7 are still on the other trays.
    EXPECT_EQ(doc.Config().ItemSet, (std::vector<int>{4, 7, 9}));
}

TEST(LevelFiles, WritesOnlyBesideTheOpenedFileOrInTheLevelsFolder) {
    const ScratchDir scratch("embertrays_levelfiles");
    const fs::path root = scratch.Path();
    fs::create_directories(root / "work" / "sub");
    fs::create_directories(root / "levels");
    // The link leads back to the root, so work/up/elsewhere.json is really elsewhere.json in the
    // root, a file in neither permitted folder.
    fs::create_symlink(root, root / "work" / "up");
    const fs::path opened = root / "work" / "mine.json";
    struct Case {
        fs::path target;
        bool allowed;
    };
    // Only the folder itself counts, not what lies below it: work/sub is refused although work is
    // allowed. The targets are not created first, so the answer cannot depend on the file being
    // there. The last case is a folder path without a file name.
    const std::vector<Case> cases = {
        {root / "work" / "mine.json", true},
        {root / "work" / "other.json", true},
        {root / "levels" / "new.json", true},
        {root / "work" / "sub" / "deeper.json", false},
        {root / "elsewhere.json", false},
        {root / "work" / ".." / "elsewhere.json", false},
        {root / "work" / "up" / "elsewhere.json", false},
        {root / "work" / "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        EXPECT_EQ(LevelFiles::MayWrite(c.target, opened, root / "levels"), c.allowed);
    }
    // With no opened file and no levels folder there is no place left to write to.
    EXPECT_FALSE(LevelFiles::MayWrite(root / "work" / "x.json", {}, {}));
}

TEST(LevelFiles, AWriteThatFailsKeepsTheOldFile) {
    const ScratchDir scratch("embertrays_levelfiles");
    const fs::path file = scratch.Path() / "level.json";
    // The unnamed stream is closed at the end of this statement, so the old text is on disk before
    // WriteText replaces it.
    std::ofstream(file) << "old";
    // An empty string means success; a failure returns its reason as text.
    EXPECT_EQ(LevelFiles::WriteText(file, "new"), "");
    EXPECT_EQ(Read(file), "new");
    // The target is an existing folder here and lies in a missing folder on the next line. Both
    // must fail, and the missing folder must not be created on the way.
    EXPECT_NE(LevelFiles::WriteText(scratch.Path(), "x"), "");
    EXPECT_NE(LevelFiles::WriteText(scratch.Path() / "no" / "such.json", "x"), "");
    EXPECT_EQ(Read(file), "new");
    EXPECT_FALSE(fs::exists(scratch.Path() / "no"));
}

TEST(LevelFiles, InsertsIntoAListAtItsPlace) {
    const std::string text = nlohmann::json{{"allStages", {"levels/a.json", "levels/b.json"}},
                                            {"allStages2", {"levels/a.json"}}}
                                 .dump(2) +
                             "\n";
    auto lists = [](const std::string& out) { return nlohmann::json::parse(out); };
    auto put = LevelFiles::InsertIntoList(text, "allStages", 1, "levels/new.json");
    ASSERT_TRUE(put) << put.Error();
    EXPECT_EQ(lists(put.Value())["allStages"],
              nlohmann::json({"levels/a.json", "levels/new.json", "levels/b.json"}));
    // The other list shares the file a.json but must stay as it was.
    EXPECT_EQ(lists(put.Value())["allStages2"], nlohmann::json({"levels/a.json"}));
    // Written as the generator writes the lists: unchanged text for an unchanged list.
    auto same = LevelFiles::InsertIntoList(text, "allStages2", 0, "levels/a.json");
    ASSERT_TRUE(same);
    EXPECT_EQ(same.Value(), text);
    // An entry already listed moves; a place past the end is the end.
    auto moved = LevelFiles::InsertIntoList(text, "allStages", 99, "levels/a.json");
    // Place 99 is cut to the end, and a.json is taken out of its old place first, so [a, b]
    // becomes [b, a] and not [a, b, a].
    ASSERT_TRUE(moved);
    EXPECT_EQ(lists(moved.Value())["allStages"],
              nlohmann::json({"levels/b.json", "levels/a.json"}));
    // An unknown list name, a list that is no array and text that is no JSON each come back as an
    // error.
    EXPECT_FALSE(LevelFiles::InsertIntoList(text, "allStages3", 0, "levels/new.json"));
    EXPECT_FALSE(LevelFiles::InsertIntoList("{\"allStages\": 3}", "allStages", 0, "x"));
    EXPECT_FALSE(LevelFiles::InsertIntoList("[1, 2", "allStages", 0, "x"));

    // Entries are written relative to the folder of the container file. A level outside that
    // folder has no such entry and gives an empty string.
    EXPECT_EQ(LevelFiles::ListEntry("/data/StageContainerSO.json", "/data/levels/x.json"),
              "levels/x.json");
    EXPECT_EQ(LevelFiles::ListEntry("/data/StageContainerSO.json", "/other/x.json"), "");
}

TEST(LevelVerdictTest, ProvesAWinnableLevelAndRefusesAnUnwinnableOne) {
    LevelVerdict verdict(nullptr, {.Arrangements = 2, .CustomerGames = 2});
    LevelDocument doc = ThreeTrayLevel();
    verdict.Submit(doc.Stage(), "three.json", 1);
    auto won = verdict.Wait();
    EXPECT_EQ(won.Revision, 1);
    EXPECT_TRUE(won.ChecksPassed);
    ASSERT_TRUE(won.Proven());
    EXPECT_TRUE(won.Shortest);
    EXPECT_FALSE(won.NeedsLid);
    // One step of the description for each action in the plan.
    EXPECT_EQ(won.Steps.size(), won.Plan.size());
    EXPECT_GT(won.Plan.size(), 0u);
    EXPECT_EQ(won.Fair.Games, 1);
    EXPECT_EQ(won.Fair.WinsInTime, 1);

    // A fourth kind with a count of two: the checks say so, and there is no plan.
    doc.AddTray(TrayType::Double);
    // The new tray has index 3. Its two skewers of kind 11 can never merge, since a merge needs
    // three.
    doc.SetSkewer(3, 0, 0, 11);
    doc.SetSkewer(3, 0, 1, 11);
    verdict.Submit(doc.Stage(), "three.json", 2);
    auto lost = verdict.Wait();
    EXPECT_EQ(lost.Revision, 2);
    EXPECT_FALSE(lost.ChecksPassed);
    EXPECT_NE(lost.Checks.front().find("id: 11, amount: 2"), std::string::npos);
    // PlanDone only says that the search has ended; Proven tells whether it found a plan. A level
    // without a plan must still finish, or a caller would wait forever.
    EXPECT_TRUE(lost.PlanDone);
    EXPECT_FALSE(lost.Proven());
}

TEST(LevelVerdictTest, ANewSubmissionStopsTheOneBefore) {
    // Hundreds of fairness games on a big board keep the worker busy far longer than the test
    // waits.
    auto big = StageDataSO::Load(EMBER_ASSET_DIR "/data/levels/lv_100.json");
    ASSERT_TRUE(big) << big.Error();
    LevelVerdict verdict(nullptr, {.Arrangements = 400});
    verdict.Submit(big.Value(), "big.json", 1);
    while (!verdict.Latest().PlanDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The loop above waited for the first plan, so this submission arrives when the worker has
    // gone on to the long run of fairness games.
    verdict.Submit(ThreeTrayLevel().Stage(), "three.json", 2);
    // Started after Submit, so the bound covers the time the worker needs to drop the big board
    // and finish the small one.
    const auto start = std::chrono::steady_clock::now();
    auto result = verdict.Wait();
    EXPECT_EQ(result.Revision, 2);
    EXPECT_TRUE(result.Proven());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(PlanStepsTest, TheBoardFollowsThePlanToEmpty) {
    LevelDocument doc = ThreeTrayLevel();
    LevelVerdict verdict(nullptr, {.Arrangements = 1});
    verdict.Submit(doc.Stage(), "three.json", 1);
    const auto result = verdict.Wait();
    ASSERT_TRUE(result.Proven());
    // Counts the skewers on all trays and rows, leaving out empty slots.
    auto skewers = [](const StageDataConfig& c) {
        int n = 0;
        for (const auto& t : c.TrayData)
            for (const auto& r : t.RowSkewerDatas)
                for (const auto& s : r.SkewerDatas) n += s.IsEmpty() ? 0 : 1;
        return n;
    };
    // Zero steps must give the untouched starting board.
    EXPECT_EQ(BoardAfter(doc.Config(), result.Plan, 0), doc.Config());
    // Moves keep the skewers; only merges take three away, and at the end none is left.
    int last = skewers(doc.Config());
    // The level has nine skewers, so the count goes 9, 6, 3, 0 with plain moves in between. Each
    // board is built from the start and not from the one before, so every k is tested by itself.
    for (int k = 1; k <= static_cast<int>(result.Plan.size()); ++k) {
        const int now = skewers(BoardAfter(doc.Config(), result.Plan, k));
        EXPECT_TRUE(now == last || now == last - 3) << "step " << k;
        last = now;
    }
    EXPECT_EQ(last, 0);
    // A step number past the end of the plan gives the final board.
    EXPECT_EQ(BoardAfter(doc.Config(), result.Plan, 999),
              BoardAfter(doc.Config(), result.Plan, result.Plan.size()));
}
