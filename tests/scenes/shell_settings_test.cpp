/*
 * Checks the settings popup and the back key through the running app. The switch tests press each
 * switch off and on again and compare the stored setting, the mark in the popup and the volume.
 * The rest follow what leaving or replaying a level costs in hearts, and what Escape does on the
 * loading screen, at home and in a level. Popups get half a second to open or close before the
 * next step looks at them.
 */
#include "game/progression/CommonData.h"
#include "game/progression/SettingData.h"
#include "game/progression/UserData.h"
#include "game/shell/SFXManager.h"
#include "game/shell/popup/SettingPopup.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/RectTransform.h"
#include "shell_fixture.h"

using namespace engine;

namespace {

// button is both the name of the switch and the start of its mark's name, so "Music" goes with
// "MusicOff".
struct ToggleCase {
    const char* button;
    bool (*active)();
    // The volume the switch sets, on and off; null for vibration, which has none.
    AudioSource* (SFXManager::*source)() const;
    // Not read when source is null, so the 0 given for vibration stands for nothing.
    float onVolume;
};

// The argument true takes in inactive objects as well. The mark is inactive while its setting is
// on, so without it the search would fail in just that state. Returns null when no object has the
// name.
GameObject* OffMark(GameObject& popup, const std::string& toggle) {
    for (RectTransform* rect : popup.GetComponentsInChildren<RectTransform>(true))
        if (rect->GetGameObject().Name() == toggle + "Off") return &rect->GetGameObject();
    return nullptr;
}

class SettingToggleTest : public ShellTest, public testing::WithParamInterface<ToggleCase> {};

TEST_P(SettingToggleTest, EachSwitchFlipsItsSettingItsMarkAndItsVolume) {
    const ToggleCase& c = GetParam();
    UserData::SetCurrentLevel(3);
    StartApp(Scene::HOME);
    Press(Button("Setting"));
    Seconds(0.5f);
    ASSERT_EQ(TopPopup(), "Setting(Clone)");
    GameObject* popup = UIManager::Instance()->GetCurrentPopup();
    SFXManager* sound = SFXManager::Instance();
    // A fresh profile has each setting on, so the first press must switch it off and the second on
    // again. Both rounds use the same open popup.
    for (bool on : {false, true}) {
        Press(Button(c.button, popup));
        EXPECT_EQ(c.active(), on) << c.button;
        GameObject* mark = OffMark(*popup, c.button);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->ActiveSelf(), !on) << c.button;
        if (c.source) {
            EXPECT_FLOAT_EQ((sound->*c.source)()->Volume(), on ? c.onVolume : 0);
        }
    }
}

// Music plays at full volume when on and sound at half, so each case carries its own value.
INSTANTIATE_TEST_SUITE_P(
    Switches, SettingToggleTest,
    testing::Values(ToggleCase{"Music", &SettingData::ActiveMusic, &SFXManager::MusicAudio, 1},
                    ToggleCase{"Sound", &SettingData::ActiveSound, &SFXManager::SoundAudio, 0.5f},
                    ToggleCase{"Vibrate", &SettingData::ActiveVibrate, nullptr, 0}),
    [](const auto& test) { return std::string(test.param.button); });

// Button gives null for a name it cannot find, which is the proof wanted here.
TEST_F(ShellTest, OnTheHomeScreenTheSettingsHaveNoLevelButtons) {
    UserData::SetCurrentLevel(3);
    StartApp(Scene::HOME);
    UIManager::Instance()->ShowSetting();
    Seconds(0.5f);
    GameObject* popup = UIManager::Instance()->GetCurrentPopup();
    EXPECT_EQ(Button("Home", popup), nullptr);
    EXPECT_EQ(Button("Replay", popup), nullptr);
}

// The heart is taken at the press, before any scene changes: 1 becomes 0, nothing is left to
// replay with, and the player ends up at home.
TEST_F(ShellTest, ReplayWithTheLastHeartLeadsHomeToTheHeartShop) {
    CommonData::SetHeart(1);
    StartApp(Scene::GAMEPLAY);
    UIManager::Instance()->ShowSetting();
    Seconds(0.5f);
    Press(Button("Replay", UIManager::Instance()->GetCurrentPopup()));
    EXPECT_EQ(CommonData::Heart(), 0);
    ASSERT_GT(SecondsUntil(Scene::HOME), 0);
    Seconds(0.5f);
    EXPECT_EQ(TopPopup(), "HeartRestore(Clone)");
}

TEST_F(ShellTest, ReplayWithHeartsLeftPlaysTheLevelAgainForAHeart) {
    engine::Store().SetInt("Tutorial_0_Complete", 1);  // no tutorial popup under the settings
    CommonData::SetHeart(3);
    StartApp(Scene::GAMEPLAY);
    UIManager::Instance()->ShowSetting();
    Seconds(0.5f);
    Press(Button("Replay", UIManager::Instance()->GetCurrentPopup()));
    // A fixed wait, because the replay stays in scene 2 and SecondsUntil could not tell the new
    // run from the old.
    Seconds(1);
    EXPECT_EQ(CommonData::Heart(), 2);
    EXPECT_EQ(ActiveScene(), 2);
    EXPECT_FALSE(UIManager::Instance()->IsShowingPopup());
}

// The heart count is read right after the press, while the way home is still ahead: 3 becomes 2 by
// leaving, and the leaving is not recorded as a loss.
TEST_F(ShellTest, HomeFromALevelCostsAHeartToo) {
    CommonData::SetHeart(3);
    StartApp(Scene::GAMEPLAY);
    UIManager::Instance()->ShowSetting();
    Seconds(0.5f);
    Press(Button("Home", UIManager::Instance()->GetCurrentPopup()));
    EXPECT_EQ(CommonData::Heart(), 2);
    EXPECT_FALSE(CommonData::IsLoseLastTime());
    EXPECT_GT(SecondsUntil(Scene::HOME), 0);
}

// ---- The back key

TEST_F(ShellTest, EscapeOnTheLoadingScreenDoesNothing) {
    // Half a second in, the loading screen is still up, and the start must go on to the level as
    // if no key had been pressed.
    engine_.LoadScene(0);
    Seconds(0.5f);
    PressKey(Key::Escape);
    EXPECT_EQ(ActiveScene(), 0);
    EXPECT_FALSE(engine_.QuitRequested());
    EXPECT_GT(SecondsUntil(Scene::GAMEPLAY), 0);
}

// The first Escape opens the question and the second closes it, so the key alone never quits. With
// the settings open, Escape closes them and asks nothing. Only the QuitGame button raises the
// request, which the test reads as a flag on the engine.
TEST_F(ShellTest, EscapeAtHomeAsksBeforeQuittingAndClosesWhatIsOpen) {
    UserData::SetCurrentLevel(3);
    StartApp(Scene::HOME);
    PressKey(Key::Escape);
    Seconds(0.5f);
    EXPECT_EQ(TopPopup(), "Quit(Clone)");
    PressKey(Key::Escape);
    Seconds(0.5f);
    EXPECT_FALSE(UIManager::Instance()->IsShowingPopup());
    EXPECT_FALSE(engine_.QuitRequested());

    UIManager::Instance()->ShowSetting();
    Seconds(0.5f);
    PressKey(Key::Escape);
    Seconds(0.5f);
    EXPECT_FALSE(UIManager::Instance()->IsShowingPopup());

    PressKey(Key::Escape);
    Seconds(0.5f);
    Press(Button("QuitGame", UIManager::Instance()->GetCurrentPopup()));
    EXPECT_TRUE(engine_.QuitRequested());
}

TEST_F(ShellTest, EscapeInALevelOpensTheSettingsAndLeavesAnAnswerPopupBe) {
    // Marks the first tutorial as done; its popup would otherwise be open when Escape is pressed.
    engine::Store().SetInt("Tutorial_0_Complete", 1);
    StartApp(Scene::GAMEPLAY);
    PressKey(Key::Escape);
    Seconds(0.5f);
    EXPECT_EQ(TopPopup(), "Setting(Clone)");
    PressKey(Key::Escape);
    Seconds(0.5f);
    EXPECT_FALSE(UIManager::Instance()->IsShowingPopup());

    // Unlike the settings, this popup has to stay through Escape, so the same name is expected
    // after the key as before it.
    UIManager::Instance()->ShowLosePopup();
    Seconds(0.5f);
    PressKey(Key::Escape);
    Seconds(0.5f);
    EXPECT_EQ(TopPopup(), "Lose(Clone)");
}

}  // namespace
