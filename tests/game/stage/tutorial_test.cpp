/*
 * Drives the in-game tutorials through a played stage and checks what the player sees, what is
 * held and what is saved; the last two tests check tutorial tables as data. A played test hands a
 * stage and a table to PlayWithTutorials, which builds the bar, the tutorial layer and the manager
 * and then spawns the stage again. From there a booster introduction runs in a fixed order: a
 * merge starts its delay, the delay ends in a paused introduction, and a spotlight then waits for
 * the booster. The tests step frames and seconds through that path and read the stage state, touch
 * block, countdown hold, hand and saved completion flags. Those flags live in the global store, so
 * a flag left from an earlier run changes what appears.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "booster_fixture.h"
#include "game/progression/BoosterData.h"
#include "game/shell/TemplateBuilder.h"
#include "game/stage/BoosterTutorial.h"
#include "game/stage/MaskInvertManager.h"
#include "game/stage/TutorialLayer.h"
#include "game/stage/TutorialManager.h"
#include "game/stage/TutorialPopup.h"
#include "game/stage/TutorialPopupDataSO.h"
#include "game/stage/UITarget.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "support/scratch_dir.h"

using engine::Vec3;
using State = Configs::GameState;

namespace {

// Item ids as the trays take them; E marks an empty slot.
constexpr int A = 0, B = 1, E = -1;
// The introduction's pop and hop, before the spotlight or the pointer.
constexpr float INTRO = BoosterTutorial::ICON_HOLD_TIME + BoosterTutorial::HOP_HOLD_TIME;

// A A _ | A B B | A A B | A, with a customer after the first merge and two minutes on the clock.
StageDataSO CustomerStage() {
    // Nine skewers in all: 2 + 3 + 3 + 1. One merge removes three, so tests that merge the A's
    // expect 6 left.
    StageDataSO stage = MakeStage({MakeTray(TrayType::Triple, {{A, A, E}}, Cell(0)),
                                   MakeTray(TrayType::Triple, {{A, B, B}}, Cell(1)),
                                   MakeTray(TrayType::Triple, {{A, A, B}}, Cell(2)),
                                   MakeTray(TrayType::Single, {{A}}, Cell(1, 1))},
                                  {A, B});
    // The order and the level each have a clock of their own, so a test can check that a hold
    // stops both.
    stage.Config.ShipperData = {true, 0, {{1, 40, ItemShipperOption::Random}}};
    stage.Config.LimitData = {LimitType::Time, 120};
    return stage;
}

// Each entry reads: level, anchor kind, popup path, pause on show. An entry with an empty path
// shows no popup and works through its anchor alone.
TutorialPopupDataSO Table(std::vector<TutorialPopupConfig> entries) {
    TutorialPopupDataSO table;
    table.Tutorials = std::move(entries);
    return table;
}

}  // namespace

// Fixture for the played tests. It owns the tutorial table because the manager is handed its
// address, which has to stay valid after PlayWithTutorials returns.
class TutorialTest : public BoosterTest {
  protected:
    // Plays the stage with the bar, the tutorial layer and a manager over `table`, from a
    // fresh spawn so the manager sees it.
    void PlayWithTutorials(StageDataSO stage, TutorialPopupDataSO table) {
        _tutorials = std::move(table);
        PlayWithBar(std::move(stage));
        BuildTutorialLayer(_bar, &_table);
        // SetData takes two tables; passing the same one twice makes the result independent of
        // which of them the manager reads.
        engine::Engine::Current()
            .CreateObject("TutorialManager")
            ->AddComponent<TutorialManager>()
            ->SetData(&_tutorials, &_tutorials);
        Frames(1);
        Stage().SpawnStage();
        Frames(1);
    }

    // Booster n counts from 1 and the anchor kinds follow one another: n = 3 gives Item1Tutorial +
    // 2, which is Item3Tutorial. Returns null when no such anchor is registered or its object has
    // no BoosterTutorial, so callers assert before use.
    BoosterTutorial* Tutorial(int n) {
        auto* rect = UITarget::First(
            static_cast<UITargetType>(static_cast<int>(UITargetType::Item1Tutorial) + n - 1));
        return rect ? rect->GetGameObject().GetComponent<BoosterTutorial>() : nullptr;
    }
    bool HandShown() { return MaskInvertManager::Instance()->Hand()->GetGameObject().ActiveSelf(); }
    // The first tray's A merges: play has begun, and the customer comes.
    void MergeA() {
        // Tray 0 holds A A and a free slot, and slot 0 of tray 1 holds the third A. The drop is
        // aimed at the slot height, above the tray's own position.
        DragTo(SlotItem(1, 0), Tray(0).GetTransform().Position() + Vec3{0, kSlotY, 0}, 0.6f);
    }

    TutorialPopupDataSO _tutorials;
};

TEST_F(TutorialTest, ALevelsTutorialStartsOnceEvenWhenInterrupted) {
    PlayWithTutorials(CustomerStage(),
                      Table({{0, UITargetType::None, TutorialPopup::MOVE_MERGE, true}}));
    EXPECT_EQ(PopupName(), "TutorialMoveMerge(Clone)");
    EXPECT_EQ(Stage().State(), State::PAUSED);
    // The flag is already saved while the popup is still open, so a showing that is cut short
    // counts as done.
    EXPECT_EQ(engine::Store().GetInt("Tutorial_0_Complete", 0), 1);
    // Replayed before the popup was closed: it does not come again.
    Stage().SpawnStage();
    Frames(30);
    // A single hide has to clear the screen; a second copy brought by the respawn would still be
    // there for the name check.
    UIManager::Instance()->HidePopup();
    Frames(30);
    EXPECT_EQ(PopupName(), "");
    // The pause of an entry with no booster tutorial ends when its popup closes.
    EXPECT_EQ(Stage().State(), State::PLAYING);
    // A third spawn, now with the popup closed, covers the ordinary replay as well as the
    // interrupted one.
    Stage().SpawnStage();
    Frames(30);
    EXPECT_EQ(PopupName(), "");
}

TEST_F(TutorialTest, ThePopupsCloseButtonHidesItAndPlayResumes) {
    PlayWithTutorials(CustomerStage(),
                      Table({{0, UITargetType::None, TutorialPopup::CUSTOMERS, true}}));
    Frames(40);
    PressButton("Close");
    Frames(30);
    EXPECT_EQ(PopupName(), "");
    EXPECT_EQ(Stage().State(), State::PLAYING);
    DragTo(SlotItem(1, 0), Tray(0).GetTransform().Position() + Vec3{0, kSlotY, 0});
    // Nine skewers less the three merged A's.
    EXPECT_EQ(Stage().TotalItem(), 6) << "the board takes moves again";
}

TEST_F(TutorialTest, APathIsOnlyEverARegisteredTemplate) {
    // Paths that name files, or nothing registered, show nothing, log one line and play on.
    for (const std::string path : {"Popup/Tutorial/Nothing", "../../assets/data/BoosterDataSO.json",
                                   "/etc/passwd", "data/TutorialPopupDataSO.json"}) {
        SCOPED_TRACE(path);
        // Every pass plays level 0 again, so progress saved by the pass before must not decide
        // whether this entry is tried.
        engine::SetStore(nullptr);
        // Has to exist before the stage is played, since the line is logged during that call.
        engine::LogCapture log;
        PlayWithTutorials(CustomerStage(), Table({{0, UITargetType::None, path, true}}));
        EXPECT_EQ(PopupName(), "");
        EXPECT_EQ(Stage().State(), State::PLAYING);
        // Counts only lines that name the path, so unrelated messages do not matter, while a
        // message repeated on each spawn or frame would fail.
        EXPECT_EQ(std::ranges::count_if(log.Lines(),
                                        [&path](const std::string& line) {
                                            return line.find(path) != std::string::npos;
                                        }),
                  1);
    }
}

// Walks one delay through each situation in which it must stand still, then lets it run out.
// Timer() gives the whole seconds left.
TEST_F(TutorialTest, TheDelayCountsOnlySecondsOfLivePlay) {
    PlayWithTutorials(CustomerStage(), Table({{0, UITargetType::Item1Tutorial, "", true}}));
    BoosterTutorial* tutorial = Tutorial(1);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(Stage().State(), State::PLAYING) << "the tutorial object sets play going";
    const int delay = tutorial->Timer();
    // With less than 2 the 1.05 seconds played below could use up the delay, and nothing would be
    // left to see frozen. From 2, one second is still to go.
    ASSERT_GE(delay, 2);
    Seconds(3);
    EXPECT_EQ(tutorial->Timer(), delay) << "before the first pick-up";
    MergeA();
    // Slightly over a second, so that at least one whole-second step falls inside the wait.
    Seconds(1.05f);
    const int running = tutorial->Timer();
    EXPECT_LT(running, delay);
    UIManager::Instance()->ShowPopup("Popup/ChangeLevel");
    Seconds(3);
    EXPECT_EQ(tutorial->Timer(), running) << "under a popup";
    UIManager::Instance()->HidePopup();
    // Lets the popup finish closing before the pause is set by hand, so the two causes are tested
    // apart.
    Frames(30);
    Stage().SetState(State::PAUSED);
    Seconds(3);
    EXPECT_EQ(tutorial->Timer(), running) << "while paused";
    Stage().SetState(State::PLAYING);
    // The frozen seconds plus a small margin to get past the last step.
    Seconds(static_cast<float>(running) + 0.1f);
    EXPECT_EQ(tutorial->Timer(), 0);
    // The introduction itself runs with the stage paused; play is set going again when the
    // spotlight comes on, as the next test checks.
    EXPECT_EQ(Stage().State(), State::PAUSED) << "fired";
    EXPECT_TRUE(Drag().BlockTouch());
}

TEST_F(TutorialTest, TheSpotlightHoldsTheBoardAndBothClocksUntilTheBoosterIsUsed) {
    PlayWithTutorials(CustomerStage(), Table({{0, UITargetType::Item1Tutorial, "", true}}));
    BoosterTutorial* tutorial = Tutorial(1);
    ASSERT_NE(tutorial, nullptr);
    MergeA();
    // Read only after the merge, because the customer does not come before it.
    ShipperController* shipper = ShipperManager::Instance()->CurrentShipper();
    ASSERT_NE(shipper, nullptr);
    // Whatever is left of the delay, then the introduction, then a margin for the spotlight to
    // come up.
    Seconds(static_cast<float>(tutorial->Timer()) + INTRO + 0.6f);
    ASSERT_TRUE(tutorial->IsSpotlightOn());
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(Stage().State(), State::PLAYING) << "the booster button must work";

    // Both clocks and the skewer count are noted with the light already on, so any later change
    // happened under the spotlight.
    const int time = Stage().GetCurrentTime();
    const int order = shipper->AliveTime();
    const int left = Stage().TotalItem();
    Press(SlotItem(2, 0)->GetTransform().Position());
    MoveTo(Tray(0).GetTransform().Position());
    EXPECT_FALSE(Drag().IsDrag()) << "the board ignores touches";
    Release(Tray(0).GetTransform().Position());
    // Several whole-second steps, so a clock that was still running would show it.
    Seconds(3);
    EXPECT_EQ(Stage().GetCurrentTime(), time);
    EXPECT_EQ(shipper->AliveTime(), order);
    EXPECT_EQ(Stage().TotalItem(), left);

    PressBooster(1);  // press and release: the use comes on the release frame
    EXPECT_LT(Stage().TotalItem(), left) << "the booster acted";
    EXPECT_TRUE(Drag().BlockTouch()) << "the spotlight ends one frame after the use";
    Frames(1);
    EXPECT_FALSE(Drag().BlockTouch());
    // The state was PLAYING all through the spotlight, so the clocks were not held by a pause. The
    // countdown hold is separate and has to be lifted along with the touch block.
    EXPECT_FALSE(Stage().PauseCountdown());
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(engine::Store().GetInt("Tutorial_Booster1_Complete", 0), 1);
    Seconds(1.1f);
    EXPECT_LT(Stage().GetCurrentTime(), time);
}

// While the introduction waits, the booster looks padlocked and its button does nothing, so the
// free booster is still there when the spotlight asks the player to use it.
TEST_F(TutorialTest, ABoosterWaitingForItsIntroductionLooksLockedAndCannotBeUsed) {
    PlayWithTutorials(CustomerStage(), Table({{0, UITargetType::Item1Tutorial, "", true}}));
    BoosterTutorial* tutorial = Tutorial(1);
    ASSERT_NE(tutorial, nullptr);
    MergeA();
    // Noted before the refused press, so the same number serves twice: unchanged now, one less
    // after the spotlight.
    const int stock = BoosterData::Booster1Amount();
    const int left = Stage().TotalItem();
    // The bar's buttons count from 0, so index 0 is booster 1; `off` is its padlocked look.
    EXPECT_TRUE(_bar.buttons[0].off->ActiveSelf());
    PressBooster(1);
    EXPECT_EQ(BoosterData::Booster1Amount(), stock);
    EXPECT_EQ(Stage().TotalItem(), left);
    Seconds(static_cast<float>(tutorial->Timer()) + INTRO + 0.6f);
    ASSERT_TRUE(tutorial->IsSpotlightOn());
    EXPECT_FALSE(_bar.buttons[0].off->ActiveSelf());
    PressBooster(1);
    EXPECT_EQ(BoosterData::Booster1Amount(), stock - 1) << "the free one, used at the spotlight";
}

// A damaged booster table locks the booster (or every booster): a spotlight on its button
// could never end. The tutorial ends instead and the level plays on.
TEST_F(TutorialTest, ATutorialWhoseButtonCannotBePressedEndsAndPlayGoesOn) {
    // An unlock level no stage reaches. It is set before play starts so the bar and the tutorial
    // both meet the damaged record.
    Record(1).levelActive = 2000000000;
    PlayWithTutorials(CustomerStage(), Table({{0, UITargetType::Item1Tutorial, "", true}}));
    BoosterTutorial* tutorial = Tutorial(1);
    ASSERT_NE(tutorial, nullptr);
    // Taken while the tutorial is running, so its object can still be checked after the tutorial
    // has ended itself.
    engine::Ref<engine::GameObject> object(&tutorial->GetGameObject());
    MergeA();
    // Started after the merge, so the count of exactly one line covers only the delay, the
    // introduction and the ending.
    engine::LogCapture log;
    Seconds(static_cast<float>(tutorial->Timer()) + INTRO + 0.6f);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(Stage().State(), State::PLAYING);
    EXPECT_FALSE(Drag().BlockTouch());
    EXPECT_FALSE(Stage().PauseCountdown());
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot be used"));
    EXPECT_TRUE(_bar.buttons[0].off->ActiveSelf()) << "it stays padlocked, as its table says";
    const int time = Stage().GetCurrentTime();
    Seconds(1.1f);
    EXPECT_LT(Stage().GetCurrentTime(), time) << "the clock runs";
}

// An entry that pauses on show and switches on an anchor that is no tutorial (the coin
// counter, a booster's button) has nothing that would set play going again.
TEST_F(TutorialTest, APausingEntryOnAnAnchorThatIsNoTutorialResumesPlay) {
    PlayWithTutorials(CustomerStage(), Table({{0, UITargetType::Item1, "", true}}));
    Frames(2);
    EXPECT_EQ(Stage().State(), State::PLAYING);
}

TEST_F(TutorialTest, TheTimeBoostersTutorialIsSkippedOnceTheBoosterWasUsed) {
    // Stands for an earlier use of the booster, and has to be stored before the tutorial decides
    // whether to run.
    engine::Store().SetInt("activeBooster3Count", 1);
    PlayWithTutorials(CustomerStage(), Table({{0, UITargetType::Item3Tutorial, "", true}}));
    BoosterTutorial* tutorial = Tutorial(3);
    ASSERT_NE(tutorial, nullptr);
    engine::Ref<engine::GameObject> object(&tutorial->GetGameObject());
    MergeA();
    Seconds(static_cast<float>(tutorial->Timer()) + INTRO + 0.5f);
    // A skipped introduction is saved as complete too, and the checks below make sure it leaves no
    // hold behind.
    EXPECT_EQ(engine::Store().GetInt("Tutorial_Booster3_Complete", 0), 1);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(Stage().State(), State::PLAYING);
    EXPECT_FALSE(Drag().BlockTouch());
    EXPECT_FALSE(Stage().PauseCountdown());
    EXPECT_FALSE(HandShown());
}

TEST_F(TutorialTest, TheTraySweepsSpotlightGivesWayOnceArmedSoTheTrayCanBePicked) {
    PlayWithTutorials(CustomerStage(), Table({{0, UITargetType::Item4Tutorial, "", true}}));
    BoosterTutorial* tutorial = Tutorial(4);
    ASSERT_NE(tutorial, nullptr);
    MergeA();
    Seconds(static_cast<float>(tutorial->Timer()) + INTRO + 0.6f);
    ASSERT_TRUE(tutorial->IsSpotlightOn());
    EXPECT_TRUE(_bar.tutBooster4First->ActiveSelf()) << "the sweep's own label shows";
    PressBooster(4);
    // Arming the sweep uses nothing up yet, but the touch block must already be gone, or the tap
    // on the tray below would be ignored.
    Frames(2);
    EXPECT_FALSE(Drag().BlockTouch());
    const int left = Stage().TotalItem();
    TapTray(2);
    Frames(40);
    EXPECT_LT(Stage().TotalItem(), left);
    EXPECT_EQ(engine::Store().GetInt("Tutorial_Booster4_Complete", 0), 1);
}

// The rectangle's rim is shaded as the panels are, fading to clear around the target, so the
// light has no hard edge.
TEST_F(TutorialTest, TheSpotlightLeavesARectangleAroundTheTargetPaddedOnEachSideWithASoftRim) {
    // An empty table: no tutorial starts, so the mask is moved by this test alone.
    PlayWithTutorials(CustomerStage(), Table({}));
    MaskInvertManager& mask = *MaskInvertManager::Instance();
    auto* root = mask.Panel(0)->ParentRect();
    // One target low on the left and one high on the right, so an offset with the wrong sign
    // cannot pass both.
    for (const engine::Vec2 at : {engine::Vec2{-200, -700}, engine::Vec2{150, 300}}) {
        SCOPED_TRACE(fmt::format("{} {}", at.x, at.y));
        // Made under the panels' own parent so that all rectangles share one canvas space.
        engine::RectTransform* target =
            build::Node("Target", &root->GetGameObject(), build::CENTER, at, {140, 150});
        Frames(1);
        mask.Focus(target, 0.25f);
        // Longer than the 0.25 second move, so the final layout is measured and not a step on the
        // way.
        Seconds(0.4f);
        const engine::Rect hole = target->CanvasRect();
        const engine::Vec2 pad = MaskInvertManager::DEFAULT_PADDING;
        const engine::Rect screen = root->CanvasRect();
        const engine::Rect up = mask.Panel(0)->CanvasRect(), down = mask.Panel(1)->CanvasRect(),
                           left = mask.Panel(2)->CanvasRect(), right = mask.Panel(3)->CanvasRect();
        // Rectangles start at their lower left corner with y upwards, so the upper panel begins at
        // the target's top plus the padding. The upper and lower panels span the full screen
        // width, and the side panels fill just the band between them: 150 + 2 * pad.y high for
        // this target.
        EXPECT_NEAR(up.y, hole.y + hole.height + pad.y, 0.5f);
        EXPECT_NEAR(up.y + up.height, screen.y + screen.height, 0.5f);
        EXPECT_NEAR(up.width, screen.width, 0.5f);
        EXPECT_NEAR(down.y + down.height, hole.y - pad.y, 0.5f);
        EXPECT_NEAR(down.y, screen.y, 0.5f);
        EXPECT_NEAR(left.x + left.width, hole.x - pad.x, 0.5f);
        EXPECT_NEAR(right.x, hole.x + hole.width + pad.x, 0.5f);
        for (const engine::Rect& side : {left, right}) {
            EXPECT_NEAR(side.y, hole.y - pad.y, 0.5f);
            EXPECT_NEAR(side.height, hole.height + 2 * pad.y, 0.5f);
        }
        EXPECT_TRUE(HandShown());
        ASSERT_NE(mask.Edge(), nullptr);
        const engine::Rect rim = mask.Edge()->GetRectTransform().CanvasRect();
        EXPECT_NEAR(rim.x, hole.x - pad.x, 0.5f);
        EXPECT_NEAR(rim.y, hole.y - pad.y, 0.5f);
        EXPECT_NEAR(rim.width, hole.width + 2 * pad.x, 0.5f);
        EXPECT_NEAR(rim.height, hole.height + 2 * pad.y, 0.5f);
        const auto* panel = mask.Panel(0)->GetGameObject().GetComponent<engine::Image>();
        EXPECT_EQ(mask.Edge()->GetColor(), panel->GetColor());
        mask.Unfocus(0.25f);
        Seconds(0.4f);
        EXPECT_EQ(mask.Edge()->GetColor().a, 0);
        // The area is tested, so a panel may close by losing either its width or its height.
        for (int side = 0; side < 4; ++side)
            EXPECT_NEAR(
                mask.Panel(side)->CanvasRect().width * mask.Panel(side)->CanvasRect().height, 0,
                0.5f);
        EXPECT_FALSE(HandShown());
        engine::Engine::Current().Destroy(&target->GetGameObject());
    }
}

// The shipped tables follow the shipped lists: a feature's popup on the first level that has
// it, each booster's introduction on its unlock level, every path a registered popup.
// A table damaged in many entries costs one line, not one per entry.
TEST(TutorialTable, ADamagedTableLogsOneLine) {
    // The asset root is global. It is put back right after the load and before the first ASSERT,
    // which would leave the test early and keep the scratch folder as root for later tests.
    const std::string previous = engine::AssetRoot();
    const ScratchDir scratch("ember-tutorials");
    std::filesystem::create_directories(scratch.Path() / "data");
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // it is loaded.
    std::ofstream(scratch.Path() / "data" / "t.json") << R"({"Tutorials": [
        {"level": 0, "type": 99, "path": "", "pauseOnShow": false},
        {"level": 1, "type": -4, "path": "", "pauseOnShow": false},
        {"level": 2, "type": 1000, "path": "", "pauseOnShow": false}]})";
    engine::SetAssetRoot(scratch.Path().string());
    engine::LogCapture log;
    const auto table = TutorialPopupDataSO::Load("data/t.json");
    engine::SetAssetRoot(previous);
    ASSERT_TRUE(table);
    // An unknown kind does not fail the load; its entry reads as None and the rest of the table
    // stays usable.
    EXPECT_EQ(table->GetTargetType(1), UITargetType::None);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("data/t.json: tutorial of level 0: no anchor kind 99 (and 2 more)"));
}

TEST(ShippedTutorials, EachListsTableMatchesItsLevels) {
    engine::SetStore(nullptr);
    // Popup templates are found by path only once registered, and the path check below looks each
    // one up.
    RegisterResources();
    auto catalog = StageCatalog::Load(engine::AssetPath("data/StageContainerSO.json"));
    ASSERT_TRUE(catalog);
    const BoosterDataSO* boosters = BoosterDataSO::Game();
    ASSERT_NE(boosters, nullptr);
    for (const bool stageTa : {true, false}) {
        SCOPED_TRACE(stageTa ? "allStages" : "allStages2");
        // Set before the stages are read, so that stages and table belong to the same list.
        engine::Store().SetInt("stage_ta", stageTa ? 1 : 0);
        const TutorialPopupDataSO* table = TutorialPopupDataSO::Game(stageTa);
        ASSERT_NE(table, nullptr);
        std::map<std::string, int> first;
        // Keeps the lowest level for each path, since levels are visited in rising order and later
        // sightings are ignored.
        auto seen = [&first](const std::string& path, int level, bool has) {
            if (has && !first.contains(path)) first[path] = level;
        };
        for (int level = 0; level < catalog.Value().Count(); ++level) {
            const StageDataSO* stage = catalog.Value().Stage(level);
            ASSERT_NE(stage, nullptr);
            bool covered = false, locked = false, lid = false;
            for (const TrayData& tray : stage->Config.TrayData) {
                // A disabled tray is left out, so a lock, lid or covered skewer on it does not
                // count as a feature's first appearance.
                if (tray.Disable) continue;
                // Item ids start at 0, so 0 is a real lock and only a negative id means none.
                locked |= tray.BlockSkewerId >= 0;
                lid |= tray.IsAds;
                for (const RowSkewerData& row : tray.RowSkewerDatas)
                    for (const SkewerData& skewer : row.SkewerDatas) covered |= skewer.IsSecret;
            }
            const ShipperData& customers = stage->Config.ShipperData;
            seen(TutorialPopup::COVERED, level, covered);
            seen(TutorialPopup::SKEWER_LOCK, level, locked);
            seen(TutorialPopup::ADVERT_LID, level, lid);
            seen(TutorialPopup::CUSTOMERS, level,
                 customers.Active && !customers.ShipperDataDetails.empty());
        }
        // Moving and merging has no mark in the stage data to detect, so its level is given here.
        first[TutorialPopup::MOVE_MERGE] = 0;
        // A level has one path, so two features that first appear on the same level would fail
        // here for one of them.
        for (const auto& [path, level] : first)
            EXPECT_EQ(table->GetTutorialPath(level), path) << "level " << level;
        for (const TutorialPopupConfig& entry : table->Tutorials) {
            // Booster introductions carry an anchor and no popup, so they have no template to
            // find.
            if (entry.path.empty()) continue;
            EXPECT_NE(engine::Resources::FindTemplate(entry.path), nullptr) << entry.path;
        }
        for (int n = 1; n <= 4; ++n) {
            const int level = boosters->Booster(n).levelActive;
            // Booster 1 maps to Item1Tutorial + 0 and booster 4 to Item1Tutorial + 3. Comparing as
            // int lets a failure print the numbers.
            EXPECT_EQ(static_cast<int>(table->GetTargetType(level)),
                      static_cast<int>(UITargetType::Item1Tutorial) + n - 1)
                << "booster " << n << " unlocks at level " << level;
            EXPECT_TRUE(table->IsPauseOnShow(level));
        }
        // The time booster is spent only where there is a clock or a customer to give time to.
        const StageDataSO* timeLevel = catalog.Value().Stage(boosters->Booster(3).levelActive);
        ASSERT_NE(timeLevel, nullptr);
        EXPECT_TRUE(timeLevel->Config.LimitData.Type == LimitType::Time ||
                    timeLevel->Config.ShipperData.Active);
    }
}
