/*
 * Plays levels to a win or a loss and follows the popups that come after: win, extra time, lose,
 * heart shop, chest and level picker. Most boards are won by a single drag, and timed ones are
 * lost by starting the countdown and letting it run out. The tests then press popup buttons and
 * step simulated time up to just before and just after an expected change. Coins, hearts, level
 * number and streak are shared saved values that carry over from one step to the next, so the
 * order of the steps matters.
 */
#include <fmt/format.h>

#include <functional>

#include "../board/stage_fixture.h"
#include "game/cosmetics/GalleryData.h"
#include "game/progression/BoosterData.h"
#include "game/progression/ChestData.h"
#include "game/progression/ChestPopup.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/UserData.h"
#include "game/stage/LosePopup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// A is an index into the kind list passed to MakeStage, and E marks an empty slot.
constexpr int A = 0, E = -1;

// Tray 0 lacks one A and tray 1 holds it, so one drag makes the only triple and clears the board.
// With seconds left at 0 the stage gets no time limit from here.
StageDataSO OneMoveStage(float seconds = 0) {
    StageDataSO stage = MakeStage({MakeTray(TrayType::Triple, {{A, A, E}}, Cell(0)),
                                   MakeTray(TrayType::Single, {{A}}, Cell(1))},
                                  {A});
    if (seconds > 0) stage.Config.LimitData = {LimitType::Time, seconds};
    return stage;
}

// Counts raises of one plain event channel while alive.
struct Raises {
    // Listener and removal use the same owner and name, so the callback, which holds this, ends
    // with the counter.
    explicit Raises(Signal<>& signal) : _signal(signal) {
        _signal.Add({this, "count", [this] { ++count; }});
    }
    ~Raises() { _signal.Remove({this, "count"}); }
    Signal<>& _signal;
    int count = 0;
};

// Adds the ways to end a level and to reach popup parts by name. The lookups start from the popup
// currently on top, so they have to be made while the wanted one is showing.
class EndOfLevelTest : public StageTest {
  protected:
    void WinOneMove() { DragTo(1, 0, 0); }
    // Picks a skewer up and puts it back, which starts the countdown, then lets it run out.
    void TimeOut(float seconds) {
        Press(SlotItem(0, 0)->GetTransform().Position());
        Release(SlotItem(0, 0)->GetTransform().Position());
        // The extra 0.2 seconds carry the clock safely past zero.
        Seconds(seconds + 0.2f);
    }
    // The win popup, a second after the win, once its entrance has played.
    void WinAndWaitForThePopup() {
        WinOneMove();
        Seconds(1.5f);
        // A fatal failure here leaves only this helper, and the test that called it goes on.
        ASSERT_EQ(PopupName(), "Win(Clone)");
    }
    // A missing label gives a marker text with its name, so the failed comparison tells which one
    // was not found.
    std::string Label(const std::string& name) {
        for (auto* text : Popup()->GetComponentsInChildren<engine::Text>())
            if (text->GetGameObject().Name() == name) return text->GetText();
        return "<no " + name + ">";
    }
    // Returns null when the top popup has no such button. Callers keep the pointer to use it after
    // that popup has begun to close.
    GameButton* ButtonOfPopup(const std::string& name) {
        for (GameButton* button : Popup()->GetComponentsInChildren<GameButton>())
            if (button->GetGameObject().Name() == name) return button;
        return nullptr;
    }
    // A tap through the pointer on a button that need not be on the top popup any more.
    void Tap(GameButton* button) {
        auto* rect = button->GetGameObject().GetComponent<engine::RectTransform>();
        // The pointer works in screen positions, so the button's centre is converted from its
        // canvas first. Press and release get a frame each, otherwise the input would not be seen
        // as two steps.
        const engine::Vec2 at =
            rect->GetCanvas()->RootCanvas().CanvasToScreen(rect->CanvasRect().Center());
        engine::Input::InjectPointerDown(at);
        Frames(1);
        engine::Input::InjectPointerUp(at);
        Frames(1);
    }
};

TEST_F(EndOfLevelTest, WinCountsTheCoinsUpAndNextStartsTheNextLevelTwoSecondsLater) {
    CurrencyData::SetCoin(100);
    Play(std::vector<StageDataSO>(3, OneMoveStage()));
    WinAndWaitForThePopup();
    EXPECT_EQ(Label("CoinCount"), "100");
    PressButton("Next");
    EXPECT_EQ(CurrencyData::Coin(), 120);
    // The counter waits a second, then counts up over half a second.
    Seconds(0.9f);
    EXPECT_EQ(Label("CoinCount"), "100");
    Seconds(0.35f);
    const int midway = std::stoi(Label("CoinCount"));
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 120);
    Seconds(0.35f);
    EXPECT_EQ(Label("CoinCount"), "120");
    EXPECT_EQ(Stage().State(), Configs::GameState::OVER);
    Seconds(0.5f);
    EXPECT_EQ(Stage().State(), Configs::GameState::PLAYING);
    EXPECT_EQ(UserData::CurrentLevel(), 1);
    Seconds(0.5f);
    EXPECT_FALSE(UIManager::Instance()->IsShowingPopup());
}

// Three times 20 gives 60 in place of the usual 20, not on top of it. The two later presses must
// add nothing, so one choice uses up both buttons.
TEST_F(EndOfLevelTest, TripleReplacesTheTwentyCoinsAndLeavesNoButtonToPressAgain) {
    Play(std::vector<StageDataSO>(3, OneMoveStage()));
    WinAndWaitForThePopup();
    PressButton("Triple");
    EXPECT_EQ(CurrencyData::Coin(), 60);
    PressButton("Next");
    PressButton("Triple");
    EXPECT_EQ(CurrencyData::Coin(), 60);
}

// The advert costs nothing and counts as a revive, while gold costs 300 and does not. With 299
// coins the popup stays, the level stays over and nothing is taken. The two that succeed put 60
// seconds on the clock, whatever the level's own limit of 2 was.
TEST_F(EndOfLevelTest, ExtraTimeRestartsTheCountdownAndOnlyTheAdvertRevives) {
    struct Case {
        const char* button;
        int coins;
        int coinsAfter;
        int revives;
        bool resumed;
    };
    const Case cases[] = {
        {"AddTimeAds", 0, 0, 1, true},
        {"AddTimeGold", 300, 0, 0, true},
        {"AddTimeGold", 299, 299, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} with {} coins", c.button, c.coins));
        CurrencyData::SetCoin(c.coins);
        Play(OneMoveStage(2));
        // Created anew for each case, so the count starts at zero and covers this case's purchase
        // alone.
        Raises revives(EventManager::OnRevive);
        TimeOut(2);
        ASSERT_EQ(PopupName(), "AddTime(Clone)");
        Seconds(0.4f);
        PressButton(c.button);
        EXPECT_EQ(CurrencyData::Coin(), c.coinsAfter);
        EXPECT_EQ(revives.count, c.revives);
        EXPECT_EQ(Stage().NonInterOnQuit(), c.revives > 0);
        if (!c.resumed) {
            EXPECT_EQ(PopupName(), "AddTime(Clone)");
            EXPECT_EQ(Stage().State(), Configs::GameState::OVER);
            // Nothing was bought, so the checks of a resumed level below do not apply.
            continue;
        }
        EXPECT_EQ(Stage().State(), Configs::GameState::PLAYING);
        EXPECT_FALSE(CommonData::IsLoseLastTime());
        EXPECT_EQ(Stage().GetCurrentTime(), 60);
        Seconds(1.5f);  // the exit plays, then the countdown runs again
        EXPECT_FALSE(UIManager::Instance()->IsShowingPopup());
        EXPECT_LT(Stage().GetCurrentTime(), 60);
        EXPECT_TRUE(Stage().IsTimerActive());
    }
}

// Two hearts cover two openings. Closing the extra-time offer brings the lose popup and takes the
// first, and the direct loss takes the second. The lost-last-time flag is still false when the
// popup opens and turns true only after Restart.
TEST_F(EndOfLevelTest, LosePopupSpendsAHeartEachTimeItOpens) {
    CommonData::SetHeart(2);
    Play(OneMoveStage(1));
    TimeOut(1);
    PressButton("Close");
    Seconds(0.5f);
    ASSERT_EQ(PopupName(), "Lose(Clone)");
    EXPECT_EQ(CommonData::Heart(), 1);
    EXPECT_FALSE(CommonData::IsLoseLastTime());
    PressButton("Restart");
    Seconds(0.5f);
    EXPECT_FALSE(UIManager::Instance()->IsShowingPopup());
    EXPECT_TRUE(CommonData::IsLoseLastTime());

    // A loss to a customer goes straight to the lose popup; with no heart left Restart does
    // not replay.
    Stage().Lose(true);
    Seconds(0.5f);
    ASSERT_EQ(PopupName(), "Lose(Clone)");
    EXPECT_EQ(CommonData::Heart(), 0);
    // Counting begins after the earlier replay, so any stage spawn seen from here would come from
    // the Restart without a heart.
    Raises spawns(EventManager::OnSpawnStage);
    PressButton("Restart");
    Seconds(0.5f);
    EXPECT_EQ(spawns.count, 0);
    EXPECT_EQ(Stage().State(), Configs::GameState::OVER);
}

// The target is the distance from the special level before to the one ahead: 10 for levels up to
// 10, then 25 - 10 = 15. Past the last special level it falls back to the step of 5.
TEST_F(EndOfLevelTest, ChestTargetRunsBetweenSpecialLevelsAndAChestResetsTheStreak) {
    ChestDataSO chest;
    chest.SpecialLevelRewards = {{10, {{RewardType::Coin, 100, {}}}}, {25, {}}};
    chest.StepLevelReward = 5;
    chest.Rewards = {{RewardType::Coin, 50, {}}};
    _chest = &chest;
    Play(std::vector<StageDataSO>(12, OneMoveStage()));
    struct Case {
        int shownLevel;
        int target;
    };
    for (const Case c : {Case{3, 10}, Case{10, 10}, Case{12, 15}, Case{26, 5}}) {
        // The saved level counts from 0 and has already moved on once a level is won, so after
        // winning the level shown as 3 it holds 3.
        UserData::SetCurrentLevel(c.shownLevel);
        EXPECT_EQ(Stage().GetTargetWinStreak(), c.target) << "won level " << c.shownLevel;
    }

    // Winning the level shown as 10 opens its chest: the bar shows the streak reached.
    UserData::SetCurrentLevel(9);
    // The win raises the streak from 3 to 4, and 4 of 10 is the 40% expected below. The chest
    // still opens at 4 because level 10 is special, and the saved streak then returns to 0.
    ChestData::SetWinLevelRewardStreak(3);
    // Loads the board again for the level number just set, since the stage on screen was started
    // under another one.
    Stage().LoadLevel();
    Frames(2);
    Raises chests(EventManager::OnOpenChest);
    WinAndWaitForThePopup();
    EXPECT_EQ(chests.count, 1);
    EXPECT_EQ(ChestData::WinLevelRewardStreak(), 0);
    EXPECT_EQ(Label("ChestProgress"), "40%");
}

// The first level is special, so its target is 1 and a single win fills the bar to 100%. The
// contents are granted with the win, and the popup later only shows them: coins go from 100 to 120
// through the win's own 20, with nothing added when the chest opens.
TEST_F(EndOfLevelTest, AChestIsGrantedWithTheWinAndNextOpensItsPopupWithTheContents) {
    ChestDataSO chest;
    chest.SpecialLevelRewards = {
        {1, {{RewardType::Coin, 100, {5}}, {RewardType::Booster2, 1, {}}}}};
    chest.StepLevelReward = 5;
    _chest = &chest;
    Play(std::vector<StageDataSO>(3, OneMoveStage()));
    // Read before the win, so that the check is for one more than the player had, whatever that
    // was.
    const int booster = BoosterData::Booster2Amount();
    WinOneMove();
    // Granted at once, before any popup, so quitting now loses nothing.
    EXPECT_EQ(CurrencyData::Coin(), 100);
    EXPECT_EQ(BoosterData::Booster2Amount(), booster + 1);
    EXPECT_TRUE(GalleryData::IsSkewerUnlock(5));
    Seconds(1.5f);
    ASSERT_EQ(PopupName(), "Win(Clone)");
    EXPECT_EQ(Label("ChestProgress"), "100%");
    PressButton("Next");
    // Two seconds for the coins, half a second more before the chest.
    Seconds(2.4f);
    // At 2.4 seconds the chest is still due, and the next half second brings it, which pins the
    // delay from both sides.
    EXPECT_EQ(PopupName(), "Win(Clone)");
    Seconds(0.5f);
    ASSERT_EQ(PopupName(), "Chest(Clone)");
    PressButton("Open");
    Seconds(1.6f);
    auto* popup = Popup()->GetComponent<ChestPopup>();
    ASSERT_NE(popup, nullptr);
    // Two rewards make three items, because the unlocked skewer 5 attached to the coins is shown
    // as an item of its own.
    EXPECT_EQ(popup->Items().size(), 3u);
    EXPECT_EQ(CurrencyData::Coin(), 120);
}

// Home from the win popup opens the chest first too: the player sees what was granted, and
// the chest's Claim leads home.
TEST_F(EndOfLevelTest, HomeAfterAWinThatEarnedAChestOpensTheChestFirst) {
    ChestDataSO chest;
    chest.SpecialLevelRewards = {{1, {{RewardType::Coin, 100, {}}}}};
    _chest = &chest;
    Play(std::vector<StageDataSO>(3, OneMoveStage()));
    WinOneMove();
    Seconds(1.5f);
    ASSERT_EQ(PopupName(), "Win(Clone)");
    PressButton("Home");
    Seconds(3);
    ASSERT_EQ(PopupName(), "Chest(Clone)");
    PressButton("Open");
    Seconds(1.6f);
    auto* popup = Popup()->GetComponent<ChestPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Items().size(), 1u);
    EXPECT_EQ(popup->Items()[0]->GetComponentInChildren<engine::Text>()->GetText(), "+100");
}

TEST_F(EndOfLevelTest, CountdownAndDragHoldWhileAPopupIsOpen) {
    Play(std::vector<StageDataSO>(2, OneMoveStage(30)));
    Press(SlotItem(0, 0)->GetTransform().Position());
    Release(SlotItem(0, 0)->GetTransform().Position());
    ASSERT_TRUE(Stage().IsTimerActive());
    UIManager::Instance()->ShowChangeLevelPopup();
    Seconds(3);
    EXPECT_EQ(Stage().GetCurrentTime(), 30);
    // A press on the board, away from the popup's buttons, picks nothing up.
    Press(SlotItem(1, 0)->GetTransform().Position());
    EXPECT_FALSE(Drag().IsDrag());
    Release(SlotItem(1, 0)->GetTransform().Position());
    UIManager::Instance()->HidePopup();
    Seconds(2.1f);
    EXPECT_EQ(Stage().GetCurrentTime(), 28);
}

// The stages differ only in name, which shows which one was really loaded. The button for level 7
// must lead to index 6 and to the stage called level6.
TEST_F(EndOfLevelTest, LevelPickerPlaysTheChosenLevel) {
    std::vector<StageDataSO> stages;
    for (int i = 0; i < 8; ++i) {
        stages.push_back(OneMoveStage());
        stages.back().SetName(fmt::format("level{}", i));
    }
    Play(stages);
    UIManager::Instance()->ShowChangeLevelPopup();
    Seconds(0.5f);
    PressButton("Level 7");
    EXPECT_EQ(UserData::CurrentLevel(), 6);
    EXPECT_EQ(Stage().StageData()->Name(), "level6");
    Seconds(0.5f);
    EXPECT_FALSE(UIManager::Instance()->IsShowingPopup());
}

// No heart left: Restart opens the heart shop, and a heart bought there closes both popups
// through the popup manager and plays the level once.
TEST_F(EndOfLevelTest, AHeartBoughtFromTheLosePopupClosesBothPopupsAndReplaysOnce) {
    struct Case {
        const char* button;
        int coins;
    };
    for (const Case c : {Case{"AddHeartAds", 0}, Case{"AddHeartGold", 100}}) {
        SCOPED_TRACE(c.button);
        CommonData::SetHeart(1);
        CurrencyData::SetCoin(c.coins);
        Play(OneMoveStage());
        Stage().Lose(true);
        Seconds(0.5f);
        ASSERT_EQ(PopupName(), "Lose(Clone)");
        PressButton("Restart");
        Seconds(0.5f);
        ASSERT_EQ(PopupName(), "HeartRestore(Clone)");
        // Both counters start with the two popups already open, so two closings and one spawn
        // belong to the purchase alone. A second spawn would mean that both popups had started the
        // level.
        Raises spawns(EventManager::OnSpawnStage);
        Raises closings(EventManager::OnHidePopup);
        PressButton(c.button);
        Seconds(0.5f);
        EXPECT_FALSE(UIManager::Instance()->IsShowingPopup());
        EXPECT_EQ(spawns.count, 1);
        EXPECT_EQ(closings.count, 2);
        EXPECT_EQ(CommonData::Heart(), 1);
        EXPECT_EQ(Stage().State(), Configs::GameState::PLAYING);
        Press(SlotItem(0, 0)->GetTransform().Position());
        EXPECT_TRUE(Drag().IsDrag()) << "the board takes the finger again";
        Release(SlotItem(0, 0)->GetTransform().Position());
    }
}

// A second tap while the popup slides away finds its buttons spent: one level start per opening.
TEST_F(EndOfLevelTest, APopupButtonThatStartsALevelWorksOncePerOpening) {
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* button;
    };
    const Case cases[] = {
        {"lose popup's Restart", [this] { Stage().Lose(true); }, "Restart"},
        {"level picker", [] { UIManager::Instance()->ShowChangeLevelPopup(); }, "Level 2"},
    };
    engine::Store().SetInt(LosePopup::INTER_ON_RETRY, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommonData::SetHeart(3);
        Play(std::vector<StageDataSO>(3, OneMoveStage()));
        c.open();
        Seconds(0.5f);
        GameButton* button = ButtonOfPopup(c.button);
        ASSERT_NE(button, nullptr);
        auto* ads = HalvaneSDK::MediationManager::Instance();
        // The request count runs on across cases, so only the difference from here is judged. At
        // most one is allowed, because the same check serves both ways of starting a level.
        const int interstitials = ads->InterstitialRequests();
        Raises spawns(EventManager::OnSpawnStage);
        Tap(button);
        Tap(button);
        Seconds(0.5f);
        EXPECT_EQ(spawns.count, 1);
        EXPECT_LE(ads->InterstitialRequests() - interstitials, 1);
        EXPECT_FALSE(UIManager::Instance()->IsShowingPopup());
    }
}

// Held through the time-out, let go while the extra-time popup is up, then the popup's button
// tapped over another tray: the skewer is home, not on that tray.
TEST_F(EndOfLevelTest, ASkewerHeldThroughTheTimeOutDoesNotLandUnderTheExtraTimeButton) {
    Play(OneMoveStage(2));
    UIManager::Instance()->ShowAddTimePopup();
    Seconds(0.5f);
    GameButton* probe = ButtonOfPopup("AddTimeAds");
    ASSERT_NE(probe, nullptr);
    auto* rect = probe->GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Vec2 screen =
        rect->GetCanvas()->RootCanvas().CanvasToScreen(rect->CanvasRect().Center());
    // The button's screen position is turned into a board position. Slots sit kSlotY above a
    // tray's origin, so the tray below is placed that much lower to bring its slots under the
    // button.
    const Vec3 underButton = engine::Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, 0});

    StageDataSO stage = MakeStage(
        {MakeTray(TrayType::Triple, {{A, A, E}}, {-1.75f, 4.2f, 0}),
         MakeTray(TrayType::Triple, {{E, E, E}}, {underButton.x, underButton.y - kSlotY, 0}),
         MakeTray(TrayType::Single, {{A}}, {1.75f, -3.5f, 0})},
        {A});
    stage.Config.LimitData = {LimitType::Time, 2};
    Play(stage);
    ItemController* item = SlotItem(0, 0);
    Press(item->GetTransform().Position());
    // The finger stays down past the 2-second limit, so the time-out arrives in the middle of the
    // drag.
    Seconds(2.2f);
    ASSERT_EQ(PopupName(), "AddTime(Clone)");
    Release(item->GetTransform().Position());
    Seconds(0.4f);
    PressButton("AddTimeAds");
    Seconds(1);
    EXPECT_EQ(Stage().State(), Configs::GameState::PLAYING);
    // It must be the same object in its old slot, with the tray under the button still empty and
    // no step counted for the interrupted drag.
    EXPECT_EQ(SlotItem(0, 0), item);
    EXPECT_EQ(SlotKinds(1), (std::vector<int>{E, E, E}));
    EXPECT_EQ(Stage().StepCount(), 0);
}

// The chest's progress is a whole, rounded percent.
TEST_F(EndOfLevelTest, TheChestProgressReadsAWholeRoundedPercent) {
    struct Case {
        int step;
        int streakBefore;
        const char* shown;
    };
    for (const Case c : {Case{5, 2, "60%"}, Case{3, 0, "33%"}, Case{3, 1, "67%"}}) {
        SCOPED_TRACE(c.shown);
        ChestDataSO chest;
        chest.StepLevelReward = c.step;
        chest.Rewards = {{RewardType::Coin, 50, {}}};
        _chest = &chest;
        // The win at the end of each case moves the level on, so every case begins again from the
        // first one.
        UserData::SetCurrentLevel(0);
        ChestData::SetWinLevelRewardStreak(c.streakBefore);
        Play(std::vector<StageDataSO>(3, OneMoveStage()));
        WinAndWaitForThePopup();
        EXPECT_EQ(Label("ChestProgress"), c.shown);
        EXPECT_EQ(Label("ChestPercent"), c.shown);
    }
}

// A hundred buttons must keep their size and overflow the view instead of being squeezed into it.
// The last one therefore starts outside the viewport and comes into it by scrolling.
TEST_F(EndOfLevelTest, TheLevelPickerScrollsAHundredLevelsAtAFingersSize) {
    Play(std::vector<StageDataSO>(100, OneMoveStage()));
    UIManager::Instance()->ShowChangeLevelPopup();
    Seconds(0.5f);
    GameButton* first = ButtonOfPopup("Level 1");
    GameButton* last = ButtonOfPopup("Level 100");
    ASSERT_TRUE(first && last);
    const engine::Rect firstRect =
        first->GetGameObject().GetComponent<engine::RectTransform>()->CanvasRect();
    EXPECT_GE(firstRect.width, 100) << "numbers keep a size a finger can hit";
    auto* scroll = Popup()->GetComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const engine::Rect view = scroll->Viewport()->CanvasRect();
    auto lastCentre = [last] {
        return last->GetGameObject().GetComponent<engine::RectTransform>()->CanvasRect().Center();
    };
    EXPECT_FALSE(view.Contains(lastCentre())) << "the end of the list waits below, to scroll to";
    // Position 0 is the bottom of the list. The frame after it lets the content move before the
    // button's rectangle is read again.
    scroll->SetVerticalNormalizedPosition(0);
    Frames(1);
    const engine::Rect scrolled =
        last->GetGameObject().GetComponent<engine::RectTransform>()->CanvasRect();
    // The width is compared between the first and the last button, so shrinking further down the
    // list would show.
    EXPECT_EQ(scrolled.width, firstRect.width);
    EXPECT_TRUE(view.Contains(scrolled.Center()));
}

}  // namespace
