/*
 * Checks what the gameplay screen shows: level number, countdown, progress bar, low-time warning
 * and the buttons that open popups. The first two tests call the static text formatters directly;
 * the others play a small stage through the fixture, let time run, then read labels, fills and
 * colours from named parts of the display. The countdown stands until a skewer is picked up, so
 * the test that needs it running calls StartClock after Play.
 */
#include <fmt/format.h>

#include "../board/stage_fixture.h"
#include "game/progression/UserData.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::Vec3;

namespace {

// Skewer kinds for the tray rows below; E marks an empty slot.
constexpr int A = 0, B = 1, E = -1;

class GameplayDisplayTest : public StageTest {
  protected:
    GameplayUIManager& Display() { return *GameplayUIManager::Instance(); }
    // First part of type T with this name, or null. Passing true takes in inactive objects too,
    // which the tests need when they check that a part is hidden.
    template <class T>
    T* Part(const std::string& name) {
        for (T* part : Display().GetGameObject().GetComponentsInChildren<T>(true))
            if (part->GetGameObject().Name() == name) return part;
        return nullptr;
    }
    // A missing text gives "<no TimerText>" or the like, so the comparison fails with a readable
    // message instead of a null access.
    std::string Label(const std::string& name) {
        auto* text = Part<engine::Text>(name);
        return text ? text->GetText() : "<no " + name + ">";
    }
    float Fill() { return Part<engine::Image>("ItemProgressFill")->FillAmount(); }
    // Picks the first skewer up and puts it back: the countdown starts.
    void StartClock() {
        const Vec3 at = SlotItem(0, 0)->GetTransform().Position();
        Press(at);
        Release(at);
    }
};

// Two kinds on three triples: A from the second tray to the first merges A, then B from the
// third to the second merges B.
StageDataSO TwoMergeStage(float seconds) {
    StageDataSO stage = MakeStage({MakeTray(TrayType::Triple, {{A, A, E}}, Cell(0)),
                                   MakeTray(TrayType::Triple, {{B, B, A}}, Cell(1)),
                                   MakeTray(TrayType::Triple, {{B, E, E}}, Cell(2))},
                                  {A, B});
    // Zero leaves the limit as MakeStage set it, which gives a level without a countdown.
    if (seconds > 0) stage.Config.LimitData = {LimitType::Time, seconds};
    return stage;
}

TEST(GameplayDisplayText, TimerShowsWholeMinutesAndSeconds) {
    // Minutes are not carried into hours: 6000 s is 100 * 60 and shows as 100:00.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "00:00"}, {5, "00:05"}, {75, "01:15"}, {600, "10:00"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameplayUIManager::TimerText(seconds), text) << seconds;
}

TEST(GameplayDisplayText, ProgressShowsTwoDigitsAtLeast) {
    EXPECT_EQ(GameplayUIManager::ProgressText(6, 45), "06/45");
    EXPECT_EQ(GameplayUIManager::ProgressText(0, 9), "00/09");
    EXPECT_EQ(GameplayUIManager::ProgressText(120, 150), "120/150");
}

TEST_F(GameplayDisplayTest, SpawnShowsLevelTimeAndNoProgress) {
    UserData::SetCurrentLevel(4);
    // The level is counted from zero, so 4 needs five stages in the list and shows as "Level 5".
    // The 90.7 s lose their fraction: 90 s is 01:30. Three A and three B make the total of 6.
    Play(std::vector<StageDataSO>(5, TwoMergeStage(90.7f)));
    EXPECT_EQ(Label("StageTxt"), "Level 5");
    EXPECT_EQ(Label("TimerText"), "01:30");
    EXPECT_EQ(Label("ProgressInner"), "00/06");
    EXPECT_EQ(Label("ProgressOuter"), "00/06");
    EXPECT_TRUE(Part<engine::Image>("Timer")->GetGameObject().ActiveSelf());
}

TEST_F(GameplayDisplayTest, LevelWithoutCountdownShowsNoTimer) {
    Play(TwoMergeStage(0));
    EXPECT_FALSE(Part<engine::Image>("Timer")->GetGameObject().ActiveSelf());
}

TEST_F(GameplayDisplayTest, MergesMoveTheBarAlongItsCurveFromWhereItStands) {
    Play(TwoMergeStage(0));
    DragTo(1, 2, 0, 0);  // A to the first tray: A A A merges after its wait
    Seconds(0.25f + 0.1f);
    EXPECT_EQ(Label("ProgressInner"), "03/06");
    const float early = Fill();
    // The label already reads 03/06 while the bar is still on its way, so the fill moves over time
    // and is not set at once.
    EXPECT_GT(early, 0.f);
    EXPECT_LT(early, 1.f / 3);
    // A second move before the bar has arrived starts from where it has got to.
    Display().UpdateItemProgress(6, 6);
    Frames(1);
    EXPECT_GE(Fill(), early);
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(Fill(), 1.f);
    EXPECT_EQ(Label("ProgressOuter"), "06/06");
}

TEST_F(GameplayDisplayTest, WarningBelowThirtySecondsAndAddedTimeShowsAtOnce) {
    Play(TwoMergeStage(31));
    StartClock();
    // 31 s less one tick is 30, and exactly thirty does not warn yet; the next tick, to 29, does.
    Seconds(1.1f);
    EXPECT_EQ(Label("TimerText"), "00:30");
    EXPECT_FALSE(Display().IsWarning());
    Seconds(1);
    EXPECT_EQ(Label("TimerText"), "00:29");
    EXPECT_TRUE(Display().IsWarning());
    Seconds(0.4f);
    EXPECT_GT(Part<engine::CanvasGroup>("Warning")->Alpha(), 0.f);

    // 29 + 60 = 89 s, or 01:29. No time runs between this call and the checks, so the label,
    // overlay, scale and colour must all be reset within the call itself.
    Stage().AddTimer(60);
    EXPECT_EQ(Label("TimerText"), "01:29") << "shown at once, not at the next tick";
    EXPECT_FALSE(Display().IsWarning());
    EXPECT_FLOAT_EQ(Part<engine::CanvasGroup>("Warning")->Alpha(), 0.f);
    const auto* timer = Part<engine::Text>("TimerText");
    EXPECT_FLOAT_EQ(timer->GetTransform().LocalScale().x, 1.f);
    EXPECT_EQ(timer->GetColor(), engine::Color::White());
}

TEST_F(GameplayDisplayTest, AddTimeFlashesGreenAndEndsWhite) {
    Play(TwoMergeStage(60));
    Display().AddTimeEffect();
    // Caught in the middle of the flash; the 0.4 s further down take it past its end.
    Seconds(0.25f);
    const engine::Color flash = Part<engine::Text>("TimerText")->GetColor();
    EXPECT_GT(flash.g, 0.9f);
    EXPECT_LT(flash.r, 0.1f);
    Seconds(0.4f);
    EXPECT_EQ(Part<engine::Text>("TimerText")->GetColor(), engine::Color::White());
    EXPECT_NEAR(Part<engine::Text>("TimerText")->GetTransform().LocalScale().x, 1.f, 1e-3f);
}

// The level picker replaces the player's progress with one tap: a tester's tool, only in debug
// runs.
TEST_F(GameplayDisplayTest, TheSettingsButtonOpensItsPopupAndTheLevelPickerOnlyInDebugRuns) {
    Play(TwoMergeStage(0));
    PressSceneButton("SettingBtn");
    EXPECT_EQ(PopupName(), "Setting(Clone)");
    UIManager::Instance()->HidePopup();
    Seconds(0.5f);
    EXPECT_FALSE(Part<GameButton>("ChangeLevelBtn")->GetGameObject().ActiveSelf());

    // Resets the flag when the test scope ends, even on an early exit, so later tests do not run
    // in debug mode.
    struct DebugRun {
        DebugRun() { Configs::SetDebugRun(true); }
        ~DebugRun() { Configs::SetDebugRun(false); }
    } debug;
    Play(TwoMergeStage(0));
    PressSceneButton("ChangeLevelBtn");
    EXPECT_EQ(PopupName(), "ChangeLevel(Clone)");
}

}  // namespace
