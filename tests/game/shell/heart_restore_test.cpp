/*
 * Drives the heart shop popup through its buttons and checks hearts, pending return times, coins,
 * texts and the purchase event. A test sets up the profile, opens the popup, invokes a button
 * found by object name and lets half a second pass before it looks at the result. The fixture
 * swaps in a fake wall clock and listens for purchases, and undoes both when the test ends.
 */
#include <gtest/gtest.h>

#include "core/Configs.h"
#include "core/EventManager.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/shell/popup/HeartRestorePopup.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Text.h"
#include "popup_fixture.h"

using namespace engine;

namespace {

class HeartRestoreTest : public PopupTest {
  protected:
    HeartRestoreTest() {
        Configs::ResetHeartMax();
        _previousClock = engine::SetClock(std::make_unique<engine::FakeWallClock>());
        EventManager::OnBuyHeart.Add({this, "bought", [this] { ++bought; }});
    }
    ~HeartRestoreTest() override {
        // The listener captures this fixture, so it has to go before the fixture does. Owner and
        // name together are the key it was added under.
        EventManager::OnBuyHeart.Remove({this, "bought"});
        Configs::SetDebugRun(false);
        Configs::ResetHeartMax();
        engine::SetClock(std::move(_previousClock));
    }

    GameObject* Open() {
        GameObject* popup = ui->ShowPopup(HeartRestorePopup::RESOURCE_PATH);
        EXPECT_NE(popup, nullptr);
        Seconds(0.5f);
        return popup;
    }
    // The search includes inactive objects (the true argument), since the Cheat button is inactive
    // in ordinary runs and a test still has to find it.
    static GameButton* Button(GameObject* popup, const char* name) {
        for (GameButton* b : popup->GetComponentsInChildren<GameButton>(true))
            if (b->GetGameObject().Name() == name) return b;
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    static std::string TextOf(GameObject* popup, const char* name) {
        for (Text* t : popup->GetComponentsInChildren<Text>(true))
            if (t->GetGameObject().Name() == name) return t->GetText();
        return "?";
    }
    // Presses a button and lets the exit play; true while the popup is still up.
    bool StaysUpAfter(GameObject* popup, const char* button) {
        Button(popup, button)->OnClick().Invoke();
        Seconds(0.5f);
        return popup->ActiveSelf();
    }

    int bought = 0;
    std::unique_ptr<engine::WallClock> _previousClock;
};

// One heart costs 100 coins or an ad: 150 coins become 50, while 40 stay 40. With 3 hearts two
// return times are pending; after the purchase only the first is left, so buying does not restart
// the wait.
TEST_F(HeartRestoreTest, EachWayToBuyGivesOneHeartAndTakesTheLastPendingTime) {
    struct Case {
        const char* button;
        int coins;
        int coinsAfter;
    };
    for (const Case c : {Case{"AddHeartAds", 40, 40}, Case{"AddHeartGold", 150, 50}}) {
        SCOPED_TRACE(c.button);
        // A fresh profile, so the second case does not start with what the first left behind.
        engine::SetStore(nullptr);
        bought = 0;
        CurrencyData::SetCoin(c.coins);
        CommonData::SetHeart(3);
        const engine::Ticks first = CommonData::HeartTime()[0];
        GameObject* popup = Open();
        EXPECT_FALSE(StaysUpAfter(popup, c.button));
        EXPECT_EQ(CommonData::Heart(), 4);
        EXPECT_EQ(CommonData::HeartTime(), std::vector<engine::Ticks>{first})
            << "a bought heart leaves the next return where it was";
        EXPECT_EQ(CurrencyData::Coin(), c.coinsAfter);
        EXPECT_EQ(bought, 1);
    }
}

// 99 is one coin under the price. The refusal must also leave the button enabled for another try.
TEST_F(HeartRestoreTest, TooFewCoinsShowsAToastAndKeepsThePopup) {
    CurrencyData::SetCoin(99);
    CommonData::SetHeart(2);
    GameObject* popup = Open();
    EXPECT_TRUE(StaysUpAfter(popup, "AddHeartGold"));
    EXPECT_EQ(CommonData::Heart(), 2);
    EXPECT_EQ(CurrencyData::Coin(), 99);
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(Button(popup, "AddHeartGold")->Interactable());
}

// The second showing returns the same object, so a button left disabled by the first closing would
// still be disabled here.
TEST_F(HeartRestoreTest, CloseBuysNothingAndTheButtonsWorkAgainNextTime) {
    CommonData::SetHeart(2);
    GameObject* popup = Open();
    EXPECT_FALSE(StaysUpAfter(popup, "Close"));
    EXPECT_EQ(CommonData::Heart(), 2);
    EXPECT_EQ(ui->ShowPopup(HeartRestorePopup::RESOURCE_PATH), popup) << "shown from the cache";
    Seconds(0.5f);
    for (const char* name : {"AddHeartAds", "AddHeartGold", "Close"})
        EXPECT_TRUE(Button(popup, name)->Interactable()) << name;
    EXPECT_FALSE(StaysUpAfter(popup, "Close"));
}

TEST_F(HeartRestoreTest, TextsFollowHeartsAndTheTimerEverySecond) {
    CommonData::SetHeart(4);
    GameObject* popup = Open();
    EXPECT_EQ(TextOf(popup, "HeartCount"), "4");
    EXPECT_EQ(TextOf(popup, "HeartTime"), "30:00");
    CommonData::SetHeart(5);
    // Longer than the one-second refresh, so an update falls after the change to 5 hearts.
    Seconds(1.1f);
    EXPECT_EQ(TextOf(popup, "HeartCount"), "5");
    EXPECT_EQ(TextOf(popup, "HeartTime"), "Max");
}

TEST_F(HeartRestoreTest, TheCheatButtonIsHiddenInOrdinaryRuns) {
    EXPECT_FALSE(Button(Open(), "Cheat")->GetGameObject().ActiveSelf());
}

// 1 + 5 gives 6, above the 5 at which the timer reads Max, so the cheat is not held to that limit.
// The destructor clears the debug flag for later tests.
TEST_F(HeartRestoreTest, TheCheatButtonOfADebugRunGivesFiveHearts) {
    Configs::SetDebugRun(true);
    CommonData::SetHeart(1);
    GameObject* popup = Open();
    EXPECT_TRUE(Button(popup, "Cheat")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(StaysUpAfter(popup, "Cheat"));
    EXPECT_EQ(CommonData::Heart(), 6);
}

}  // namespace
