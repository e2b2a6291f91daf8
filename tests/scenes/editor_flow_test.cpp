/*
 * Drives the level editor with injected taps, drags and keys, then compares the document, the
 * files on disk and the board with what the input should have done. Opening a level first sets the
 * static EditorSession and then loads the editor scene, which works on that session's document.
 * The session outlives scene changes, so edits, revision and selection survive a trip to the play
 * scene and back. Tests find buttons, slots and trays through LevelEditor's screen lookups, and
 * wait whole frames after each input because it takes effect as the engine steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/board/StageManager.h"
#include "game/editor/EditorScenes.h"
#include "game/editor/EditorSession.h"
#include "game/editor/LevelEditor.h"
#include "game/shell/ShippedItems.h"
#include "scenes/EditorScene.h"
#include "shell_fixture.h"
#include "support/scratch_dir.h"

namespace fs = std::filesystem;
using engine::Key;
using engine::Vec2;

namespace {

// Binary mode keeps the bytes as they are on disk, so the text can be compared exactly with
// ToJsonText(). A file that can't be opened reads as "".
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The editor scene on a level file in a scratch levels folder beside a copy of the level lists.
class EditorTest : public ShellTest {
  protected:
    EditorTest() {
        levels_ = scratch_.Path() / "levels";
        fs::create_directories(levels_);
        list_ = scratch_.Path() / "StageContainerSO.json";
        // The stream is a temporary that closes at the end of the statement, so the list is fully
        // on disk before a session reads it. Both lists start with the same single entry, which
        // makes an addition to just one of them visible.
        std::ofstream(list_) << nlohmann::json{{"allStages", {"levels/intro_01.json"}},
                                               {"allStages2", {"levels/intro_01.json"}}}
                                    .dump(2)
                             << "\n";
        engine_.RegisterScene(EDITOR_SCENE, "editor", scenes::BuildEditorScene);
        engine_.RegisterScene(EDITOR_PLAY_SCENE, "editplay", scenes::BuildEditorPlayScene);
    }
    // The session is static, so without this the next test would begin with this test's document.
    ~EditorTest() override { EditorSession::Close(); }

    void Open(const fs::path& file) {
        EditorSession::Open(file, levels_, list_, ShippedItems());
        engine_.LoadScene(EDITOR_SCENE);
        Seconds(0.5f);
    }
    LevelEditor& Editor() { return *engine_.FindFirstObjectOfType<LevelEditor>(); }
    LevelDocument& Doc() { return EditorSession::Current()->Document(); }
    // The screen lookups may find nothing, hence the optional. ASSERT_TRUE returns from Tap alone:
    // a missed target is recorded as a failure and the calling test carries on.
    void Tap(std::optional<Vec2> at) {
        ASSERT_TRUE(at.has_value());
        engine::Input::InjectPointerDown(*at);
        Frame();
        Frame();
        engine::Input::InjectPointerUp(*at);
        Frame();
        Frame();
    }
    void Tool(const std::string& caption) { Tap(Editor().ToolOnScreen(caption)); }
    void Drag(Vec2 from, Vec2 to) {
        engine::Input::InjectPointerDown(from);
        Frame();
        // Ten moves of a tenth each, one per frame, so the editor sees a path and not a jump. For
        // a drag by (-60, 60) the first move is at (-6, 6) from the start and the last is on the
        // release point.
        for (int i = 1; i <= 10; ++i) {
            engine::Input::InjectPointerMove(from + (to - from) * (i / 10.f));
            Frame();
        }
        engine::Input::InjectPointerUp(to);
        Frame();
        Frame();
    }
    // Waits for the verdict on the level as it stands.
    LevelVerdict::Result Verdict() {
        // A result counts only when it is finished and carries the document's present revision, so
        // a verdict on an earlier state of the level is passed over. After 600 frames without one,
        // a value-initialised result goes back and the caller's Proven() check has to catch it.
        auto& session = *EditorSession::Current();
        for (int i = 0; i < 600; ++i) {
            const auto r = session.Verdict().Latest();
            if (r.Revision == Doc().Revision() && r.Finished()) return r;
            Frame();
        }
        return {};
    }

    ScratchDir scratch_{"embertrays_editor"};
    fs::path levels_;
    fs::path list_;
};

TEST_F(EditorTest, BuildsAProvenLevelByPointerWithUndoAndSavesItForTheLists) {
    const fs::path file = levels_ / "built.json";
    Open(file);
    for (int t = 0; t < 3; ++t) Tool("+Triple");
    ASSERT_EQ(Doc().TrayCount(), 3);
    // Each kind is placed three times over the three trays, and the third slot of each tray stays
    // empty, which leaves room to move pieces.
    const int kinds[3][2] = {{0, 1}, {1, 0}, {0, 1}};
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 2; ++s) {
            Tap(Editor().KindOnScreen(kinds[t][s]));
            Tap(Editor().SlotOnScreen(t, s));
        }
    EXPECT_EQ(Doc().Config().TrayData[2].RowSkewerDatas[0].SkewerDatas[1].ID, 1);
    EXPECT_EQ(Doc().Config().ItemSet, (std::vector<int>{0, 1}));
    auto verdict = Verdict();
    ASSERT_TRUE(verdict.Proven());
    EXPECT_EQ(verdict.Plan.size(), 4u);

    // A tap on a slot holding the picked kind empties it; Ctrl+Z puts it back, Ctrl+Y again.
    Tap(Editor().SlotOnScreen(2, 1));
    // The last pass of the loop picked kind 1 and put it in this very slot, so kind 1 is still
    // picked here. An empty slot has ID -1.
    EXPECT_EQ(Doc().Config().TrayData[2].RowSkewerDatas[0].SkewerDatas[1].ID, -1);
    PressKey(Key::Undo);
    EXPECT_EQ(Doc().Config().TrayData[2].RowSkewerDatas[0].SkewerDatas[1].ID, 1);
    PressKey(Key::Redo);
    // Undone once more so that the level saved below still has all six pieces.
    PressKey(Key::Undo);

    // Dragging a tray moves it, in one undo step.
    const auto before = Doc().Config().TrayData[0].WorldPosition;
    const Vec2 at = *Editor().TrayOnScreen(0);
    // Screen y runs down and world y runs up, so going 60 pixels left and 60 down must lower both
    // world coordinates.
    Drag(at + Vec2{0, 40}, at + Vec2{-60, 100});
    const auto after = Doc().Config().TrayData[0].WorldPosition;
    EXPECT_LT(after.x, before.x);
    EXPECT_LT(after.y, before.y);
    PressKey(Key::Undo);
    EXPECT_EQ(Doc().Config().TrayData[0].WorldPosition, before);

    PressKey(Key::Save);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(Read(file), Doc().Stage().ToJsonText());
    EXPECT_FALSE(Doc().Dirty());

    Tool("List");
    ASSERT_TRUE(Editor().DialogOpen());
    Tool("-1");
    Tool("Add");
    const auto lists = nlohmann::json::parse(Read(list_));
    // After "-1" the new entry lands ahead of the one already there, and only allStages2 takes it.
    EXPECT_EQ(lists["allStages2"], nlohmann::json({"levels/built.json", "levels/intro_01.json"}));
    EXPECT_EQ(lists["allStages"], nlohmann::json({"levels/intro_01.json"}));
}

TEST_F(EditorTest, PlayingTheLevelAndComingBackKeepsTheBoardAsItWas) {
    const fs::path file = levels_ / "intro_02.json";
    // The test edits a copy, so the shipped level stays as it is and can serve at the end to show
    // that playing wrote nothing to the file.
    fs::copy_file(EMBER_ASSET_DIR "/data/levels/intro_02.json", file);
    Open(file);
    Tap(Editor().TrayOnScreen(1));
    Tool("+Row");
    // Taken by value, since the document itself goes on living in the session and a reference
    // would compare it with itself.
    const StageDataConfig edited = Doc().Config();
    const int revision = Doc().Revision();

    Tool("Play");
    Seconds(0.5f);
    ASSERT_EQ(ActiveScene(), EDITOR_PLAY_SCENE);
    StageManager* stage = StageManager::Instance();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->SceneMode(), Configs::SceneMode::EDIT);
    EXPECT_EQ(stage->Trays().size(), edited.TrayData.size());
    // The play scene gets the level with its unsaved row, not the one on disk.
    EXPECT_EQ(stage->StageData()->Config, edited);

    Press(Button("Edit"));
    Seconds(0.5f);
    ASSERT_EQ(ActiveScene(), EDITOR_SCENE);
    EXPECT_EQ(Doc().Config(), edited);
    // An unchanged revision shows that coming back did not count as an edit.
    EXPECT_EQ(Doc().Revision(), revision);
    EXPECT_TRUE(Doc().Dirty());
    EXPECT_EQ(EditorSession::Current()->selectedTray, 1);
    EXPECT_EQ(Read(file), Read(EMBER_ASSET_DIR "/data/levels/intro_02.json"));
}

TEST_F(EditorTest, ADamagedFileOpensWithItsErrorAndIsWrittenOverOnlyWhenAgreed) {
    const fs::path file = levels_ / "broken.json";
    // The JSON breaks off inside an array, so it can't be parsed and the document starts with no
    // trays.
    std::ofstream(file) << "{\"Config\": {\"TrayData\": [";
    Open(file);
    ASSERT_FALSE(EditorSession::Current()->OpenErrors().empty());
    EXPECT_EQ(Doc().TrayCount(), 0);
    Tool("+Double");
    PressKey(Key::Save);
    ASSERT_TRUE(Editor().DialogOpen());
    EXPECT_EQ(Read(file), "{\"Config\": {\"TrayData\": [");
    Tool("Cancel");
    EXPECT_FALSE(Editor().DialogOpen());
    EXPECT_EQ(Read(file), "{\"Config\": {\"TrayData\": [");
    PressKey(Key::Save);
    Tool("Write");
    EXPECT_EQ(Read(file), Doc().Stage().ToJsonText());
}

TEST_F(EditorTest, ClosingWithUnsavedEditsAsksFirst) {
    Open(levels_ / "fresh.json");
    // A level not yet on disk but without edits doesn't hold up quitting.
    EXPECT_TRUE(engine_.MayQuit());
    Tool("+Single");
    // Closed during play, the run goes back to the editor, which asks.
    Tool("Play");
    Seconds(0.5f);
    ASSERT_EQ(ActiveScene(), EDITOR_PLAY_SCENE);
    // MayQuit() does more than answer: during play it also starts the way back to the editor,
    // which needs the half second below.
    EXPECT_FALSE(engine_.MayQuit());
    Seconds(0.5f);
    ASSERT_EQ(ActiveScene(), EDITOR_SCENE);
    ASSERT_TRUE(Editor().DialogOpen());
    Tool("Cancel");
    EXPECT_FALSE(engine_.MayQuit());
    ASSERT_TRUE(Editor().DialogOpen());
    Tool("Cancel");
    EXPECT_FALSE(engine_.QuitRequested());
    EXPECT_FALSE(engine_.MayQuit());
    // Saving from the dialog also carries out the quit that was asked for, while Cancel above
    // dropped it.
    Tool("Save");
    EXPECT_TRUE(engine_.QuitRequested());
    EXPECT_TRUE(fs::exists(levels_ / "fresh.json"));
}

TEST_F(EditorTest, TheBoardStepsThroughThePlan) {
    const fs::path file = levels_ / "intro_02.json";
    fs::copy_file(EMBER_ASSET_DIR "/data/levels/intro_02.json", file);
    Open(file);
    const auto verdict = Verdict();
    ASSERT_TRUE(verdict.Proven());
    // Empty places come back as null and are not counted. The instance is looked up at each call,
    // so the count is of the board as it stands then.
    auto skewersShown = [] {
        int n = 0;
        for (const auto& tray : StageManager::Instance()->Trays())
            for (auto* item : tray->GetItemOnTray(false)) n += item ? 1 : 0;
        return n;
    };
    const int start = skewersShown();
    // One tap more than the plan has steps: planStep is -1 while no plan is shown, so the first
    // tap leads to 0. A plan of four steps takes five taps to reach 4.
    for (size_t k = 0; k <= verdict.Plan.size(); ++k) Tool("Step >");
    EXPECT_EQ(EditorSession::Current()->planStep, static_cast<int>(verdict.Plan.size()));
    EXPECT_EQ(skewersShown(), 0);
    PressKey(Key::Escape);
    EXPECT_EQ(EditorSession::Current()->planStep, -1);
    EXPECT_EQ(skewersShown(), start);
    EXPECT_FALSE(Doc().Dirty());
}

}  // namespace
