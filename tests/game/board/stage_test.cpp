/*
 * Plays tiny levels to check what the stage manager does around a board: which level it picks, how
 * it counts skewers, when the countdown runs, and what a win or a loss changes. Many tests use
 * OneMoveStage, which a single drag wins, so the outcome can be placed at a known moment. What
 * outlives a play, such as the current level and the logged names, is read from the progression
 * classes and the memory sinks. Levels are 0-based in UserData but 1-based in event names.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "game/progression/ChestData.h"
#include "game/progression/CommonData.h"
#include "game/progression/UserData.h"
#include "platform/log/Log.h"
#include "services/JsonFileRemoteConfig.h"
#include "stage_fixture.h"
#include "support/scratch_dir.h"

using engine::Vec3;

namespace {

constexpr int A = 0, B = 1, E = -1;

// One triple tray A A _ and one single tray holding the third A: one drag wins.
StageDataSO OneMoveStage(std::string name = "one") {
    return MakeStage({MakeTray(TrayType::Triple, {{A, A, E}}, Cell(0)),
                      MakeTray(TrayType::Single, {{A}}, Cell(1))},
                     {A}, std::move(name));
}

StageDataSO Timed(StageDataSO stage, float seconds) {
    stage.Config.LimitData = {LimitType::Time, seconds};
    return stage;
}

std::vector<StageDataSO> Numbered(int count, const std::string& prefix) {
    std::vector<StageDataSO> stages;
    stages.reserve(count);
    for (int i = 0; i < count; ++i) stages.push_back(OneMoveStage(fmt::format("{}{}", prefix, i)));
    return stages;
}

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

class StageManagerTest : public StageTest {
  protected:
    // The default settle of 0.6 s outlasts the merge wait, so the win has been raised when this
    // returns.
    void WinOneMove() { DragTo(1, 0, 0); }
};

TEST_F(StageManagerTest, LevelIsCurrentLevelModuloTheActiveList) {
    struct Case {
        int lists, current;
        bool stageTa;
        std::string expected;
    };
    // With 25 levels, current level 27 gives index 27 - 25 = 2; with 30, level 30 wraps to 0. The
    // flag set picks the first list, the flag clear the second.
    const Case cases[] = {{25, 27, false, "second2"},
                          {30, 30, false, "second0"},
                          {25, 3, true, "first3"},
                          {25, 3, false, "second3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        engine::Store().SetInt("stage_ta", c.stageTa ? 1 : 0);
        UserData::SetCurrentLevel(c.current);
        Play(StageCatalog::FromStages(Numbered(c.lists, "first"), Numbered(c.lists, "second")));
        EXPECT_EQ(Stage().StageData()->Name(), c.expected);
    }
}

// Each run copies the stand-in server's file into the store; the next level load follows it.
TEST_F(StageManagerTest, ARemoteConfigFileSwitchesTheLevelListAtTheNextLoad) {
    ScratchDir dir("ember-board-remote");
    const auto file = dir.Path() / "remote_config.json";
    HalvaneSDK::SetRemoteConfig(std::make_unique<HalvaneSDK::JsonFileRemoteConfig>(file));
    const StageCatalog catalog =
        StageCatalog::FromStages(Numbered(3, "first"), Numbered(3, "second"));
    // Turning the flag on, off and on again shows that a later file also overwrites a value
    // already stored.
    for (bool stageTa : {true, false, true}) {
        // The doubled braces print as single ones. The unnamed stream closes at the end of the
        // statement, so the file is complete when the services read it.
        std::ofstream(file) << fmt::format(R"({{"stage_ta": {}}})", stageTa);
        // A new run of the app over the same profile.
        _engine.Destroy(&HalvaneSDK::CloudServicesManager::Instance()->GetGameObject());
        Frames(1);
        HalvaneSDK::CloudServicesManager::ResetQuit();
        HalvaneSDK::CloudServicesManager::Instance();
        Frames(1);
        Play(catalog);
        EXPECT_EQ(Stage().StageData()->Name(), stageTa ? "first0" : "second0");
    }
    // The config is shared by the whole process and names a file in dir, so it is taken out before
    // dir is removed.
    HalvaneSDK::SetRemoteConfig(nullptr);
}

TEST_F(StageManagerTest, ItemMixReshufflesKindsOnEveryPlay) {
    auto stage = MakeStage({MakeTray(TrayType::Triple, {{4, 4, 4}, {7, 7, 7}, {9, 9, 9}}, Cell(0))},
                           {4, 7, 9});
    std::set<std::vector<int>> seen;
    for (int play = 0; play < 12; ++play) {
        Play(stage);
        std::vector<int> kinds;
        for (int id : {4, 7, 9}) kinds.push_back(Kind(id));
        // The shuffle only exchanges kinds within the level's own set; GetRawId below leads back
        // from the shown kind to the level id.
        EXPECT_EQ(std::set<int>(kinds.begin(), kinds.end()), (std::set<int>{4, 7, 9}));
        EXPECT_EQ(SlotKinds(0), (std::vector<int>{Kind(4), Kind(4), Kind(4)}));
        for (int id : {4, 7, 9}) EXPECT_EQ(Stage().GetRawId(Kind(id)), id);
        seen.insert(kinds);
    }
    // Three ids have six orders. If each were equally likely, twelve equal plays would come up
    // once in 6^11, about 363 million runs.
    EXPECT_GT(seen.size(), 1u);
    EXPECT_EQ(Stage().GetRawId(5), -1);

    // The scene builder reads the mode, so it is set before Play. In EDIT the ids are shown
    // unshuffled.
    _sceneMode = Configs::SceneMode::EDIT;
    Play(stage);
    Stage().SpawnStageByData(&stage);
    for (int id : {4, 7, 9}) EXPECT_EQ(Kind(id), id);
}

TEST_F(StageManagerTest, CountsEverySpawnedSkewerWhateverItsLock) {
    TrayData disabled = MakeTray(TrayType::Triple, {{B, B, B}}, Cell(2));
    disabled.Disable = true;
    Play(MakeStage(
        {MakeTray(TrayType::Triple, {{B, A, E}, {A, E, E}}, Cell(0)),
         MakeTray(TrayType::Triple, {{A, A, A}, {B, B, E}}, Cell(1), B),
         MakeTray(TrayType::Triple, {{E, E, E}, {A, A, E}}, Cell(0, 1), -1, true), disabled},
        {A, B}));
    EXPECT_EQ(Stage().Trays().size(), 3u);
    // A: 2 on the first tray, 3 on the locked one and 2 on the advert one make 7; B: 1 and 2 make
    // 3. The disabled tray adds neither itself nor its skewers.
    EXPECT_EQ(Stage().TotalItem(), 10);
    EXPECT_EQ(Stage().TotalItemRaw(), 10);
    const StageManager::RemainingMap expected{{Kind(B), 3}, {Kind(A), 7}};
    EXPECT_EQ(Stage().RemainingSkewers(), expected);
    EXPECT_EQ(Tray(0).GetTransform().Owner().Name(), "Tray $0");
    EXPECT_EQ(Tray(2).GetTransform().Owner().Name(), "Tray $2");
}

TEST_F(StageManagerTest, BrokenLevelFileIsLoggedAndSkipped) {
    const ScratchDir scratch("ember-board-levels");
    const auto& dir = scratch.Path();
    std::ofstream(dir / "broken.json") << "{ \"Config\": { \"TrayData\": [ ";
    StageDataSO uneven = OneMoveStage("uneven");
    // One B beside three A's: the file is valid JSON, but B can never make up a three.
    uneven.Config.TrayData[1].RowSkewerDatas.push_back({{{B, false}}});
    uneven.Config.ItemSet.push_back(B);
    std::ofstream(dir / "uneven.json") << uneven.ToJsonText();
    std::ofstream(dir / "good.json") << OneMoveStage().ToJsonText();
    std::ofstream(dir / "container.json")
        << R"({"allStages": ["broken.json", "uneven.json", "good.json"],
               "allStages2": ["broken.json", "uneven.json", "good.json"]})";
    auto catalog = StageCatalog::Load(dir / "container.json");
    // Loading the container succeeds although two of its files are bad; they are found out only
    // when their turn comes in Play, so the log capture starts before it.
    ASSERT_TRUE(catalog);

    engine::LogCapture log;
    Play(std::move(catalog).Value());
    ASSERT_NE(Stage().StageData(), nullptr);
    EXPECT_EQ(Stage().StageData()->Name(), "good");
    EXPECT_EQ(UserData::CurrentLevel(), 2);  // the two broken levels count as passed
    std::vector<std::string> skipped;
    for (const auto& line : log.Lines())
        if (line.find("level skipped") != std::string::npos) skipped.push_back(line);
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_NE(skipped[0].find("broken.json"), std::string::npos);
    EXPECT_NE(skipped[1].find("uneven.json"), std::string::npos);
}

TEST_F(StageManagerTest, CountdownStartsAtTheFirstPickUpAndHoldsWhilePaused) {
    // The limit is cut to whole seconds: 90.7 counts as 90.
    Play(Timed(OneMoveStage(), 90.7f));
    EXPECT_EQ(Stage().GetCurrentTime(), 90);
    EXPECT_EQ(Stage().GetLimitTime(), 90);
    Seconds(3);
    EXPECT_FALSE(Stage().IsTimerActive());
    EXPECT_EQ(Stage().GetCurrentTime(), 90);

    ItemController* item = SlotItem(0, 0);
    Press(item->GetTransform().Position());
    EXPECT_TRUE(Stage().IsTimerActive());
    // 2.05 s is 123 frames, just past the second tick, so 90 - 2 = 88 is read away from the edge.
    Seconds(2.05f);
    EXPECT_EQ(Stage().GetCurrentTime(), 88);
    Stage().SetPauseCountdown(true);
    Seconds(3);
    EXPECT_EQ(Stage().GetCurrentTime(), 88);
    Stage().SetPauseCountdown(false);
    Seconds(1);
    EXPECT_EQ(Stage().GetCurrentTime(), 87);

    // Pick-ups while it runs leave its beat alone: twelve in six seconds, six seconds gone.
    Release(item->GetTransform().Position());
    Frames(28);
    const int before = Stage().GetCurrentTime();
    // Each round is 2 frames of press and release plus 28, half a second, so twelve take 360
    // frames or six seconds. If a pick-up restarted the beat, no full second would pass and the
    // time would stand still.
    for (int i = 0; i < 12; ++i) {
        Press(SlotItem(0, 0)->GetTransform().Position());
        Release(SlotItem(0, 0)->GetTransform().Position());
        Frames(28);
    }
    EXPECT_EQ(before - Stage().GetCurrentTime(), 6);
}

TEST_F(StageManagerTest, TimeOutLosesOnceAndTheFirstLossOfALevelIsLogged) {
    Play(Timed(OneMoveStage(), 2));
    int losses = 0;
    // The handler holds a reference to the local losses, so it must be removed before the test
    // returns.
    EventManager::OnWinLose.Add({this, "loss", [&](bool won) { losses += won ? 0 : 1; }});
    Press(SlotItem(0, 0)->GetTransform().Position());
    Release(SlotItem(0, 0)->GetTransform().Position());
    Seconds(2.1f);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(Stage().State(), Configs::GameState::OVER);
    EXPECT_FALSE(Stage().IsTimerActive());
    Seconds(0.5f);
    EXPECT_EQ(losses, 1);

    // The extra time is offered; refusing it leads to the lose popup, whose Restart replays.
    EXPECT_EQ(PopupName(), "AddTime(Clone)");
    PressButton("Close");
    Seconds(0.5f);
    EXPECT_EQ(PopupName(), "Lose(Clone)");
    PressButton("Restart");
    Seconds(0.5f);
    EXPECT_EQ(Stage().State(), Configs::GameState::PLAYING);
    EXPECT_EQ(Stage().GetCurrentTime(), 2);
    Press(SlotItem(0, 0)->GetTransform().Position());
    Release(SlotItem(0, 0)->GetTransform().Position());
    Seconds(2.5f);
    EXPECT_EQ(losses, 2);
    EventManager::OnWinLose.Remove({this, "loss"});
    EXPECT_EQ(Count(AnalyticsNames(), "GD_Lose_level_1"), 1);
    EXPECT_TRUE(CommonData::IsLoseLevelBefore(1));
}

// Counts outcomes and spawns while alive.
struct OutcomeCount {
    OutcomeCount() {
        EventManager::OnWinLose.Add(
            {this, "outcome", [this](bool won) { ++(won ? wins : losses); }});
        EventManager::OnSpawnStage.Add({this, "spawn", [this] { ++spawns; }});
    }
    ~OutcomeCount() {
        EventManager::OnWinLose.Remove({this, "outcome"});
        EventManager::OnSpawnStage.Remove({this, "spawn"});
    }
    int wins = 0, losses = 0, spawns = 0;
};

TEST_F(StageManagerTest, DropInTimeThatCompletesTheBoardWinsWhenTimeRunsOutDuringTheMerge) {
    Play(std::vector<StageDataSO>(2, Timed(OneMoveStage(), 2)));
    Seconds(0.5f);
    // Made after Play, so the spawn of the first level is not counted and any later one shows up
    // as a restart.
    OutcomeCount outcomes;
    // The countdown starts at the pick-up and ends two seconds later; the drop comes at 1.85 s,
    // so the time runs out during the merge's 0.25 s wait.
    const Vec3 target = Tray(0).GetTransform().Position() + Vec3{0, kSlotY, 0};
    Press(SlotItem(1, 0)->GetTransform().Position());
    for (int i = 0; i < 110; ++i) MoveTo(target);
    // Press and moves take 111 frames and the release is the 112th; 15 frames of merge wait then
    // end after the limit at frame 120.
    Release(target);
    ASSERT_EQ(outcomes.wins + outcomes.losses, 0);
    Seconds(0.6f);
    EXPECT_EQ(outcomes.wins, 1);
    EXPECT_EQ(outcomes.losses, 0);
    EXPECT_EQ(UserData::CurrentLevel(), 1);
    Seconds(1.5f);
    EXPECT_EQ(PopupName(), "Win(Clone)");
    EXPECT_EQ(outcomes.spawns, 0);
    EXPECT_EQ(Count(AnalyticsNames(), "GD_Lose_level_1"), 0);
}

TEST_F(StageManagerTest, LevelEndsOnceAndExtraTimeKeepsItWinnable) {
    Play(Timed(OneMoveStage(), 1));
    OutcomeCount outcomes;
    Press(SlotItem(0, 0)->GetTransform().Position());
    Release(SlotItem(0, 0)->GetTransform().Position());
    Seconds(1.1f);
    ASSERT_EQ(outcomes.losses, 1);
    // The stage is already over, so both direct calls must change nothing.
    Stage().Win();
    Stage().Lose(true);
    EXPECT_EQ(outcomes.wins + outcomes.losses, 1);

    // Extra time resumes the same stage: no replay comes, and the board can still be won.
    Seconds(0.5f);
    PressButton("AddTimeAds");
    Seconds(1.5f);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(outcomes.spawns, 0);
    // The limit was 1 s, so more than 55 s can only come from the extra time.
    EXPECT_GT(Stage().GetCurrentTime(), 55);
    WinOneMove();
    EXPECT_EQ(outcomes.wins, 1);
    EXPECT_EQ(outcomes.losses, 1);
    EXPECT_EQ(UserData::CurrentLevel(), 1);
}

TEST_F(StageManagerTest, WinRaisesTheLevelAndRecordsTheProgress) {
    // Level 4 is the fifth, hence the _5 in the names below; six levels keep index 5 valid for
    // Next without wrapping.
    UserData::SetCurrentLevel(4);
    ChestData::SetWinLevelRewardStreak(2);
    Play(std::vector<StageDataSO>(6, OneMoveStage()));
    EXPECT_TRUE(CommonData::IsLoseLastTime());
    EventLog log;
    WinOneMove();
    EXPECT_EQ(UserData::CurrentLevel(), 5);
    EXPECT_NE(log.Joined().find("STATE 2, WIN"), std::string::npos) << log.Joined();
    EXPECT_FALSE(CommonData::IsLoseLastTime());
    EXPECT_TRUE(CommonData::JustWin());
    EXPECT_EQ(ChestData::WinLevelRewardStreak(), 3);
    Frames(2);
    EXPECT_EQ(Count(AttributionNames(), "completed_level_5"), 1);
    EXPECT_EQ(Count(AnalyticsNames(), "win_level_5"), 1);
    EXPECT_EQ(Count(AnalyticsNames(), "GD_Finish_level_5"), 1);

    // A second later the win popup opens; its Next starts the next level two seconds on.
    EXPECT_EQ(Popup(), nullptr);
    Seconds(1);
    EXPECT_EQ(PopupName(), "Win(Clone)");
    Seconds(0.5f);
    PressButton("Next");
    // With the two frames of the button tap, 1.9 s stays short of the two-second delay and the
    // next 0.2 s passes it.
    Seconds(1.9f);
    EXPECT_EQ(Stage().State(), Configs::GameState::OVER);
    Seconds(0.2f);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Stage().State(), Configs::GameState::PLAYING);
    EXPECT_EQ(Stage().TotalItem(), 3);
    Frames(2);
    EXPECT_EQ(Count(AnalyticsNames(), "start_level_6"), 1);
}

TEST_F(StageManagerTest, SpeedEventFollowsTheTimeLeftUpToLevelTwenty) {
    struct Case {
        int level;  // 0-based before the win
        float limit;
        const char* event;  // null: none
    };
    // The bounds the cases pin down: over 60 s left is quick, 15 to 60 standard, under 15 slow.
    // Index 19 is level 20, the last to log; level 21 logs none.
    const Case cases[] = {{4, 75, "Quick_Player_level_5"},
                          {4, 61, "Quick_Player_level_5"},
                          {4, 60, "Standard_Player_level_5"},
                          {4, 15, "Standard_Player_level_5"},
                          {4, 14, "Slow_Player_level_5"},
                          {19, 75, "Quick_Player_level_20"},
                          {20, 75, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("level {} with {} s", c.level + 1, c.limit));
        UserData::SetCurrentLevel(c.level);
        Play(Timed(OneMoveStage(), c.limit));
        // The sink keeps the names of earlier cases, so only entries after this mark are looked
        // at.
        const size_t before = AnalyticsNames().size();
        // Nobody has picked up a skewer, so the countdown has not begun and the time left equals
        // the limit.
        Stage().Win();
        Frames(2);
        const auto names = AnalyticsNames();
        std::vector<std::string> speed;
        for (size_t i = before; i < names.size(); ++i)
            if (names[i].find("_Player_level_") != std::string::npos) speed.push_back(names[i]);
        if (c.event)
            EXPECT_EQ(speed, std::vector<std::string>{c.event});
        else
            EXPECT_TRUE(speed.empty());
    }
}

TEST_F(StageManagerTest, StartOfALevelIsLoggedEveryTimeItsFirstStartOnce) {
    Play(OneMoveStage());
    Stage().SpawnStage();
    Stage().SpawnStage();
    Frames(2);
    // Play spawns the level once and the two calls above twice more.
    EXPECT_EQ(Count(AnalyticsNames(), "start_level_1"), 3);
    EXPECT_EQ(Count(AnalyticsNames(), "GD_Start_level_1"), 1);
    EXPECT_TRUE(CommonData::IsStartLevelBefore(1));
}

}  // namespace
