/*
 * Checks which analytics events the tracker logs in answer to game events, and that one-time
 * events stay spent. Tests raise events through EventManager or by playing a stage, then read the
 * names that Logged() reports as new. What has already been logged is kept in the store, so
 * Restart() can replace the tracker without starting over as a fresh install. The last test reads
 * the names back from the file of a real sink instead.
 */
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../board/stage_fixture.h"
#include "game/analytics/GDEventManager.h"
#include "game/progression/UserData.h"
#include "services/JsonLinesEventSink.h"
#include "support/scratch_dir.h"

namespace {

using Names = std::vector<std::string>;
using Type = EventManager::EVENT_TYPE;

constexpr int A = 0, E = -1;

class GDEventTest : public StageTest {
  protected:
    GDEventTest() { StartTracker(); }
    void StartTracker() {
        engine::GameObject* object = _engine.CreateObject("GDEventManager");
        _engine.DontDestroyOnLoad(*object);
        _tracker = object->AddComponent<GDEventManager>();
        Frames(1);
    }
    // A later run of the app: a new tracker over the same store.
    void Restart() {
        _engine.Destroy(&_tracker->GetGameObject());
        Frames(1);
        StartTracker();
    }
    // The events logged since the last call.
    Names Logged() {
        Names all = AnalyticsNames();
        // The slice begins where the last call stopped, so the list must only grow; a list cleared
        // in between would put the start past its end.
        Names fresh(all.begin() + static_cast<long>(_seen), all.end());
        _seen = all.size();
        return fresh;
    }

    GDEventManager* _tracker = nullptr;
    size_t _seen = 0;
};

TEST_F(GDEventTest, BoostersLogTheirSecondUseAndTheFirstSecondUseOfAny) {
    // Stored levels count from zero: 2 here gives the Level_3 in the event names.
    UserData::SetCurrentLevel(2);
    struct Step {
        Type booster;
        Names expected;
    };
    // Booster 2 is the first to reach a second use and spends Learn_Use_Tool, so booster 4's
    // second use logs nothing. Boosters 1 and 3 also have an event of their own.
    const Step steps[] = {{Type::ACTIVE_BOOSTER2, {}},
                          {Type::ACTIVE_BOOSTER2, {"Learn_Use_Tool"}},
                          {Type::ACTIVE_BOOSTER1, {}},
                          {Type::ACTIVE_BOOSTER1, {"Learn_Tool_Hint_Level_3"}},
                          {Type::ACTIVE_BOOSTER1, {}},
                          {Type::ACTIVE_BOOSTER3, {}},
                          {Type::ACTIVE_BOOSTER3, {"Learn_Tool_Clock_Level_3"}},
                          {Type::ACTIVE_BOOSTER4, {}},
                          {Type::ACTIVE_BOOSTER4, {}},
                          {Type::ACTIVE_BOOSTER2, {}}};
    Logged();
    int n = 0;
    for (const Step& s : steps) {
        EventManager::EmitEvent(s.booster);
        EXPECT_EQ(Logged(), s.expected) << "step " << ++n;
    }
    EXPECT_EQ(engine::Store().GetInt("activeBooster1Count"), 2);
    EXPECT_EQ(engine::Store().GetInt("activeBooster2Count"), 1) << "boosters 2 and 4 stop at 1";
}

TEST_F(GDEventTest, OneShotEventsFireOncePerInstall) {
    UserData::SetCurrentLevel(4);
    Logged();
    for (int i = 0; i < 2; ++i) {
        EventManager::EmitEvent(Type::SHIPPER_COMPLETE);
        EventManager::EmitEvent(Type::REVIVE);
    }
    EXPECT_EQ(Logged(), (Names{"Learn_Shipper", "Continue_level_5"}));
    Restart();
    EventManager::EmitEvent(Type::SHIPPER_COMPLETE);
    EventManager::EmitEvent(Type::REVIVE);
    // The revive at stored level 4 was logged before the restart and stays silent; only the new
    // level logs one.
    UserData::SetCurrentLevel(5);
    EventManager::EmitEvent(Type::REVIVE);
    EXPECT_EQ(Logged(), Names{"Continue_level_6"}) << "a revive counts once per level";
}

TEST_F(GDEventTest, OnlyTheFirstRunLogsItsLevelStartsAndPlayTime) {
    Logged();
    for (int level : {1, 4, 4, 7}) {
        UserData::SetCurrentLevel(level - 1);
        EventManager::EmitEvent(Type::SPAWN_STAGE);
    }
    EXPECT_EQ(Logged(), (Names{"First_Play_level_4", "First_Play_level_7"}));
    Seconds(125);
    EXPECT_EQ(Logged(), (Names{"First_Play_time_1", "session_2m", "First_Play_time_2"}));

    Restart();
    UserData::SetCurrentLevel(9);
    EventManager::EmitEvent(Type::SPAWN_STAGE);
    Seconds(61);
    EXPECT_EQ(Logged(), Names{}) << "no level 10 and no play time in a later run";
}

TEST_F(GDEventTest, TheFirstRunCountsPlayTimeUpToAnHour) {
    Logged();
    // The 100 seconds past the hour would bring a 61st event at 3660 if the count went on.
    Seconds(3700);
    Names minutes;
    for (const std::string& name : Logged())
        if (name.starts_with("First_Play_time_")) minutes.push_back(name);
    ASSERT_EQ(minutes.size(), 60u);
    EXPECT_EQ(minutes.front(), "First_Play_time_1");
    EXPECT_EQ(minutes.back(), "First_Play_time_60");
    EXPECT_EQ(_tracker->SessionTime(), GDEventManager::LAST_PLAY_TIME_SECOND);
}

// A fresh install's first level, as the data folder's analytics file records it.
TEST_F(GDEventTest, AFreshRunWritesStartFirstMergeWinAndPlayTimeLines) {
    ScratchDir dir("ember-gd");
    const auto file = dir.Path() / "analytics.jsonl";
    HalvaneSDK::SetAnalytics(std::make_unique<HalvaneSDK::JsonLinesEventSink>(file));
    Play(MakeStage({MakeTray(TrayType::Triple, {{A, A, E}}, Cell(0)),
                    MakeTray(TrayType::Single, {{A}}, Cell(1))},
                   {A}));
    // This third skewer completes the only merge on the board, so one drag both merges and wins.
    DragTo(1, 0, 0);
    Seconds(60);

    Names lines;
    // The sink is still installed while the file is read, so its lines must already be written out
    // by then.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line).at("name").get<std::string>());
    // The last merge wins the level before the merge of any kind is announced.
    const Names expected = {"start_level_1",     "GD_Start_level_1",      "win_level_1",
                            "GD_Finish_level_1", "Learn_Correct_Place_1", "First_Play_time_1"};
    // Each search starts from the previous match, so the order is checked while other events may
    // stand in between.
    auto at = lines.begin();
    for (const std::string& name : expected) {
        at = std::find(at, lines.end(), name);
        ASSERT_NE(at, lines.end())
            << name << " missing or out of order in " << testing::PrintToString(lines);
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Learn_Correct_Place_1"), 1);
    // Takes the sink away so that later tests do not log to this test's file.
    HalvaneSDK::SetAnalytics(nullptr);
}

}  // namespace
