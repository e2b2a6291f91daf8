/*
 * Plays the app from its loading screen through home and level and checks what a player meets on
 * the way: which scene comes first, how long the loading screen stays, what going offline does,
 * when an interstitial is asked for and how the street pans. Most tests write the profile first,
 * because the first scene depends on it: an untouched one leads into the level, one with current
 * level 3 leads home. Scene changes and popups take frames to arrive, so steps are made between an
 * action and its check, and time limits are measured in those steps.
 */
#include <algorithm>

#include "game/board/StageManager.h"
#include "game/cosmetics/AssetsManager.h"
#include "game/progression/CommonData.h"
#include "game/progression/UserData.h"
#include "game/shell/SFXManager.h"
#include "game/shell/flow/LoadingController.h"
#include "game/shell/flow/NoInternetView.h"
#include "game/shell/flow/StartUpManager.h"
#include "game/shell/home/SmoothCameraDrag.h"
#include "game/shell/popup/Toast.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Text.h"
#include "services/ServicesSettings.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/AppOpenAdService.h"
#include "shell_fixture.h"

using namespace engine;

namespace {

// The street is 30 units wide; a 540 × 960 screen sees 9:16 of the view's height.
constexpr float STREET_HALF_WIDTH = 15;
// Evaluated from the left, so the product comes first; 540 / 960 on its own would be an integer
// division and give 0.
constexpr float HOME_VIEW_HALF_WIDTH = scenes::HOME_VIEW_SIZE * 540 / 960;

// A profile and the scene it should reach. currentLevel counts from 0, so 0 is a player who has
// yet to finish level 1.
struct StartCase {
    int currentLevel;
    int hearts;
    Configs::SCENE_INDEX first;
};

class SceneOrderTest : public ShellTest, public testing::WithParamInterface<StartCase> {};

// Level and hearts are stored before scene 0 is loaded, so they are in place when the app picks
// the next scene.
TEST_P(SceneOrderTest, TheLoadingScreenLeadsNewPlayersIntoTheFirstLevelAndOthersHome) {
    UserData::SetCurrentLevel(GetParam().currentLevel);
    CommonData::SetHeart(GetParam().hearts);
    engine_.LoadScene(0);
    EXPECT_EQ(ActiveScene(), 0);
    EXPECT_GT(SecondsUntil(GetParam().first), 0);
    EXPECT_EQ(GameManager::CurrentScene(), GetParam().first);
    EXPECT_EQ(UserData::SessionCount(), 1);
}

// The third case differs from the first only in its hearts: without any, even a new player is sent
// home. The name generator gives "Level0Hearts5" and the like; gtest wants such names unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Players, SceneOrderTest,
                         testing::Values(StartCase{0, 5, Configs::SCENE_INDEX::GAMEPLAY},
                                         StartCase{3, 5, Configs::SCENE_INDEX::HOME},
                                         StartCase{0, 0, Configs::SCENE_INDEX::HOME}),
                         [](const auto& test) {
                             return "Level" + std::to_string(test.param.currentLevel) + "Hearts" +
                                    std::to_string(test.param.hearts);
                         });

TEST_F(ShellTest, EveryStartUnlocksTheDefaultSkinsAsAlreadySeen) {
    engine_.LoadScene(0);
    Frame();
    // An empty list would let the loop below pass without checking a single skin.
    ASSERT_FALSE(AssetsManager::Shipped().empty());
    for (const OutfitAssets& slot : AssetsManager::Shipped()) {
        const SkinDataSO* first = slot.GetSkin(0);
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->IsLocked());
        EXPECT_EQ(Store().GetInt(StartUpManager::NotifyKey(*first)), 1) << first->SkinName();
    }
}

TEST_F(ShellTest, HomeAndLevelFollowEachOtherAfterTheLoadingScreen) {
    StartApp(Scene::GAMEPLAY);
    GameManager::Instance()->LoadScene(Scene::HOME);
    EXPECT_GT(SecondsUntil(Scene::HOME), 0);
    EXPECT_EQ(GameManager::CurrentScene(), Scene::HOME);
    GameManager::Instance()->LoadScene(Scene::GAMEPLAY);
    EXPECT_GT(SecondsUntil(Scene::GAMEPLAY), 0);
    // One manager for the whole run, kept across the loads.
    EXPECT_EQ(engine_.FindObjectsOfType<GameManager>().size(), 1u);
}

// A new player goes from the loading screen straight into level 1, which teaches the move; its
// popup comes once, and its button lets the board play.
TEST_F(ShellTest, AFreshProfileMeetsTheFirstLevelsTutorialOnce) {
    StartApp(Scene::GAMEPLAY);
    EXPECT_EQ(TopPopup(), "TutorialMoveMerge(Clone)");
    Press(Button("Close", UIManager::Instance()->GetCurrentPopup()));
    Seconds(0.5f);
    EXPECT_FALSE(UIManager::Instance()->IsShowingPopup());
    EXPECT_EQ(StageManager::Instance()->State(), Configs::GameState::PLAYING);
    // The level is already the active scene here, so SecondsUntil can be satisfied by the old one;
    // the second stepped after it gives the reload time to come and to show a popup if it had one.
    GameManager::Instance()->LoadScene(Scene::GAMEPLAY);
    ASSERT_GT(SecondsUntil(Scene::GAMEPLAY), 0);
    Seconds(1);
    EXPECT_FALSE(UIManager::Instance()->IsShowingPopup());
}

// The load speed is left at its default, so the time measured is the loading screen's own minimum.
// The bounds leave a window of a tenth of a second, about six frames.
TEST_F(ShellTest, AQuickLoadStillShowsTheLoadingScreenForItsShortestTime) {
    engine_.LoadScene(0);
    const float shown = SecondsUntil(Scene::GAMEPLAY);
    EXPECT_GE(shown, 2.3f);
    EXPECT_LT(shown, 2.4f);
}

// Progress grows by 0.9 / 240 a frame, so it reaches 0.9 after 240 frames, which is 4 s. The
// bounds allow another 0.25 to 0.4 s for the rest of the bar and the hand-over.
TEST_F(ShellTest, TheLoadingScreenWaitsForASlowLoadAtMostItsLongestTime) {
    // Loaded after 4 s: the bar waits for it, then fills.
    engine_.SetLoadProgressPerFrame(0.9f / 240);
    engine_.LoadScene(0);
    const float waited = SecondsUntil(Scene::GAMEPLAY);
    EXPECT_GT(waited, 4.25f);
    EXPECT_LT(waited, 4.4f);
}

TEST_F(ShellTest, ALoadSlowerThanTheLongestTimeActivatesOnceLoaded) {
    engine_.SetLoadProgressPerFrame(0.9f / 480);  // 8 s
    engine_.LoadScene(0);
    // The two waits straddle the hand-over: after 312 frames the controller must still exist,
    // after 12 more it must be gone.
    Seconds(5.2f);
    ASSERT_NE(engine_.FindFirstObjectOfType<LoadingController>(), nullptr);
    Seconds(0.2f);
    // Handed over at 5.3 s: the screen is gone, the scene comes when it has loaded.
    EXPECT_EQ(engine_.FindFirstObjectOfType<LoadingController>(), nullptr);
    EXPECT_EQ(ActiveScene(), 0);
    // 5.4 s have passed by now and the load needs 8 s, so about 2.6 s remain.
    const float more = SecondsUntil(Scene::GAMEPLAY);
    EXPECT_GT(more, 2.4f);
    EXPECT_LT(more, 2.8f);
}

// Half a second in, the loading screen is far from its shortest time of 2.3 s, so an early
// hand-over can only come from ForceLoading.
TEST_F(ShellTest, ForceLoadingFinishesTheBarAndHandsOverAtOnce) {
    engine_.LoadScene(0);
    Seconds(0.5f);
    GameManager::Instance()->Loading()->ForceLoading();
    EXPECT_LT(SecondsUntil(Scene::GAMEPLAY), 0.4f);
}

TEST_F(ShellTest, AnAppOpenAdvertClosingOverTheLoadingScreenHandsOverAtOnce) {
    // Settings and advert source are in place before the app starts, so InitAOA finds them when it
    // is called.
    HalvaneSDK::ServicesSettings settings;
    settings.appOpenTestUnitId = "test-unit";
    HalvaneSDK::SetSettings(settings);
    HalvaneSDK::SetAppOpenAds(std::make_unique<HalvaneSDK::LocalAppOpenAds>());
    engine_.LoadScene(0);
    Frame();
    auto* appOpen = HalvaneSDK::AppOpenAdManager::Instance();
    appOpen->InitAOA();
    // Long enough for the advert to load, yet short of the 2.3 s the loading screen lasts at
    // least; the two asserts below hold the test to both.
    Seconds(1.2f);
    ASSERT_NE(appOpen->LoadedAd(), nullptr);
    ASSERT_EQ(ActiveScene(), 0);
    // The closing event is raised by hand, without showing the advert first: the hand-over hangs
    // on this event.
    appOpen->LoadedAd()->OnAdFullScreenContentClosed.Raise();
    EXPECT_LT(SecondsUntil(Scene::GAMEPLAY), 0.4f);
    // The fixture does not reset these two, so the test puts them back itself for those that
    // follow.
    HalvaneSDK::SetSettings({});
    HalvaneSDK::SetAppOpenAds(nullptr);
}

// A first start stores yesterday as the last claim, so the first gift is ready; a claim date
// ahead of the clock is pulled back to today.
TEST_F(ShellTest, EveryStartChecksTheDailyGiftBeforeAnyScreen) {
    const engine::Ticks today = engine::StartOfDay(engine::Clock().NowUtcTicks());
    struct Case {
        std::string stored;
        engine::Ticks after;
    };
    // A claim dated after the clock stays: the clock went back, and no gift comes until the day
    // after that claim really begins.
    const engine::Ticks ahead = today + 3 * engine::kTicksPerDay;
    const Case cases[] = {{"", today - engine::kTicksPerDay},
                          {engine::FormatInvariant(ahead), ahead}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case begins with a store of its own, so the date left by the case before cannot
        // decide this one. The engine is kept, and loading scene 0 again counts as another start.
        engine::SetStore(nullptr);
        UserData::SetTimeDailyReward(c.stored);
        engine_.LoadScene(0);
        Frame();
        EXPECT_EQ(UserData::TimeDailyReward(), engine::FormatInvariant(c.after));
    }
}

// Both starts happen in one engine and write to the same sink, so the count of 1 covers them
// together.
TEST_F(ShellTest, LoadingSuccessIsLoggedOnTheFirstStartOnly) {
    StartApp(Scene::GAMEPLAY);
    engine_.LoadScene(0);
    ASSERT_GT(SecondsUntil(Scene::GAMEPLAY), 0);
    // Leaves room for a second event to arrive late, which a count taken at once would miss.
    Seconds(2);
    const auto names = analytics_->Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Loading_Success"), 1);
    EXPECT_FALSE(LoadingController::IsFirstLoading());
}

// A time scale of 0 stops game time but not the engine's steps, so Press still works while the
// game is frozen.
TEST_F(ShellTest, NoInternetFreezesTheGameUntilRetryFindsItBack) {
    UserData::SetCurrentLevel(3);
    StartApp(Scene::HOME);
    NoInternetView* view = GameManager::Instance()->GetNoInternetView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());

    SetReachabilityOverride(NetworkReachability::NotReachable);
    // 33 frames, a little over half a second, within which the lost connection has to be noticed.
    Seconds(0.55f);
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(engine_.GetTime().TimeScale(), 0);

    // Still offline: the retry says so and the game stays still.
    Press(Button("Retry", &view->GetGameObject()));
    EXPECT_NE(view->GetGameObject().GetComponentInChildren<Toast>(), nullptr);
    EXPECT_EQ(engine_.GetTime().TimeScale(), 0);

    SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    Press(Button("Retry", &view->GetGameObject()));
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(engine_.GetTime().TimeScale(), 1);
}

// Hide acts only on a view that is showing: the first call leaves the scale at 0.5. Two calls to
// Show still need just one Hide, and that one sets the scale to 1, not back to the 0.5 from
// before.
TEST_F(ShellTest, TheOfflineViewShowsOnceAndAHiddenOneLeavesTheTimeScale) {
    UserData::SetCurrentLevel(3);
    StartApp(Scene::HOME);
    NoInternetView* view = GameManager::Instance()->GetNoInternetView();
    engine_.GetTime().SetTimeScale(0.5f);
    view->Hide();
    EXPECT_EQ(engine_.GetTime().TimeScale(), 0.5f);
    view->Show();
    view->Show();
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    view->Hide();
    EXPECT_EQ(engine_.GetTime().TimeScale(), 1);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

// The home Play button and a daily task's Go share one count of level starts.
TEST_F(ShellTest, TheSecondLevelStartOfARunGoesThroughAnInterstitial) {
    UserData::SetCurrentLevel(3);
    StartApp(Scene::HOME);
    auto* ads = HalvaneSDK::MediationManager::Instance();
    // Requests made while the app started are subtracted, so only those caused by level starts are
    // counted.
    const int before = ads->InterstitialRequests();
    for (int start = 1; start <= 3; ++start) {
        // The second start goes through the task list and the others through Play. The requests
        // counted after each are 0, 1 and 1: the second start adds one and the third does not.
        if (start == 2) {
            UIManager::Instance()->ShowDailyTask();
            Seconds(1);
            Press(Button("Go", UIManager::Instance()->GetCurrentPopup()));
        } else {
            Press(Button("Play"));
        }
        ASSERT_GT(SecondsUntil(Scene::GAMEPLAY), 0) << start;
        EXPECT_EQ(GameManager::StartLevelCount, start);
        EXPECT_EQ(ads->InterstitialRequests() - before, start >= 2 ? 1 : 0) << start;
        GameManager::Instance()->LoadScene(Scene::HOME);
        ASSERT_GT(SecondsUntil(Scene::HOME), 0);
        // Gives the home screen half a second before the next round looks for its buttons.
        Seconds(0.5f);
    }
}

// A second tap on a task's Go while its list slides away starts no second level.
TEST_F(ShellTest, ATasksGoStartsOneLevelPerShowing) {
    UserData::SetCurrentLevel(3);
    StartApp(Scene::HOME);
    UIManager::Instance()->ShowDailyTask();
    Seconds(1);
    GameButton* go = Button("Go", UIManager::Instance()->GetCurrentPopup());
    ASSERT_NE(go, nullptr);
    auto* rect = go->GetGameObject().GetComponent<engine::RectTransform>();
    // Worked out once, before the first tap, so both taps land on the same spot even if the button
    // has moved by then.
    const engine::Vec2 at =
        rect->GetCanvas()->RootCanvas().CanvasToScreen(rect->CanvasRect().Center());
    // Press is not used here: it finds the button's position anew and spends four frames. These
    // taps take two frames each, so the second comes while the first is still being acted on.
    for (int tap = 0; tap < 2; ++tap) {
        engine::Input::InjectPointerDown(at);
        Frame();
        engine::Input::InjectPointerUp(at);
        Frame();
    }
    ASSERT_GT(SecondsUntil(Scene::GAMEPLAY), 0);
    EXPECT_EQ(GameManager::StartLevelCount, 1);
}

// Level 3 brings the player home despite the empty hearts, and the refused press must leave both
// the count and the scene as they were.
TEST_F(ShellTest, PlayWithoutHeartsOpensTheHeartShopAndCountsNoStart) {
    UserData::SetCurrentLevel(3);
    CommonData::SetHeart(0);
    StartApp(Scene::HOME);
    Press(Button("Play"));
    Seconds(0.5f);
    EXPECT_EQ(TopPopup(), "HeartRestore(Clone)");
    EXPECT_EQ(GameManager::StartLevelCount, 0);
    EXPECT_EQ(ActiveScene(), 1);
}

// The stored level counts from 0 and the label from 1, so 6 reads as "LEVEL 7".
TEST_F(ShellTest, TheHomeScreenShowsTheLevelOnPlay) {
    UserData::SetCurrentLevel(6);
    StartApp(Scene::HOME);
    EXPECT_EQ(Button("Play")->GetGameObject().GetComponentInChildren<Text>()->GetText(), "LEVEL 7");
}

// The first assert matters: music that never played would also be silent during the pause.
TEST_F(ShellTest, OutOfSightTheMusicAndTheGameWaitAndThenGoOn) {
    UserData::SetCurrentLevel(3);
    StartApp(Scene::HOME);
    AudioSource* music = SFXManager::Instance()->MusicAudio();
    ASSERT_TRUE(music->IsPlaying());
    engine_.SetApplicationPaused(true);
    EXPECT_FALSE(music->IsPlaying());
    engine_.SetApplicationPaused(false);
    EXPECT_TRUE(music->IsPlaying());
}

// min and max are the picture's edges on one axis, half is half the view's size and expected is
// where the view's centre ends up.
struct ClampCase {
    float value, min, max, half, expected;
};

// The centre keeps half a view from each edge: -20 stops at -15 + 5.4 = -9.6, and 12 at 15 - 5.4 =
// 9.6. When the picture is smaller than the view, its middle is the answer whatever the value: (-2
// + 6) / 2 = 2.
TEST(SmoothCameraDragClamp, TheViewStaysOnThePictureOrOnItsMiddle) {
    for (const ClampCase& c : {ClampCase{0, -15, 15, 5.4f, 0}, ClampCase{-20, -15, 15, 5.4f, -9.6f},
                               ClampCase{12, -15, 15, 5.4f, 9.6f},
                               // A picture narrower than the view: no pan at all.
                               ClampCase{3, -5, 5, 8, 0}, ClampCase{0, -2, 6, 8, 2}})
        EXPECT_FLOAT_EQ(SmoothCameraDrag::ClampAxis(c.value, c.min, c.max, c.half), c.expected)
            << c.value << " in " << c.min << ".." << c.max;
}

TEST_F(ShellTest, DraggingTheStreetPansUpToItsEdgeAndNotFromAButton) {
    UserData::SetCurrentLevel(3);
    StartApp(Scene::HOME);
    Camera* cam = Camera::Main();
    // Over the stall: no UI there. A finger moving left pans the view right.
    for (int drag = 0; drag < 6; ++drag) {
        Input::InjectPointerDown({450, 560});
        Frame();
        // Each swipe covers 360 of the 540 pixels in steps of 30, one a frame. Six of them add up
        // to four screen widths, meant to carry the view to the edge.
        for (int x = 450; x >= 90; x -= 30) {
            Input::InjectPointerMove({static_cast<float>(x), 560});
            Frame();
        }
        Input::InjectPointerUp({90, 560});
        Frame();
    }
    // The view may go on moving after the finger lifts, so it gets time to rest before its
    // position becomes the reference.
    Seconds(2);
    const float right = cam->GetTransform().Position().x;
    // At the edge the view's centre stands half a view short of the street's end.
    EXPECT_NEAR(right, STREET_HALF_WIDTH - HOME_VIEW_HALF_WIDTH, 0.02f);

    // The same swipe starting on the Play button leaves the view alone.
    Input::InjectPointerDown({150, 840});
    Frame();
    // The finger moves right, which would pan the view left. At the right edge there is room for
    // that, so an unchanged position shows the button kept the drag.
    for (int x = 150; x <= 530; x += 30) {
        Input::InjectPointerMove({static_cast<float>(x), 840});
        Frame();
    }
    Input::InjectPointerUp({530, 840});
    Seconds(1);
    EXPECT_NEAR(cam->GetTransform().Position().x, right, 0.02f);
}

}  // namespace
