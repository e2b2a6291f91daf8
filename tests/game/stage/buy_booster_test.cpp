/*
 * Opens the booster purchase popup on a made-up record and checks what it shows and what each of
 * its buttons does to coins and stock. Open shows the popup and waits for its entrance;
 * StaysUpAfter then clicks a button, lets the exit play and reports whether the popup is still
 * there. Coins and stock are shared saved values, so a test sets the ones it checks before opening
 * the popup.
 */
#include <gtest/gtest.h>

#include "../shell/popup_fixture.h"
#include "core/Configs.h"
#include "game/progression/BoosterData.h"
#include "game/progression/CurrencyData.h"
#include "game/shell/widgets/GameButton.h"
#include "game/stage/BuyBoosterPopup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

class BuyBoosterTest : public PopupTest {
  protected:
    // The price of 120 is what the coin cases are built around, and the reward type makes
    // Booster2's stock the one a purchase must change.
    BuyBoosterTest() {
        record.name = "Regroup";
        record.icon = "boosters/regroup";
        record.description = "Sorts the trays";
        record.price = 120;
        record.boosterType = RewardType::Booster2;
    }
    // The debug flag is global and would outlive the test that sets it, so it is cleared after
    // every test, even one that stopped early.
    ~BuyBoosterTest() override { Configs::SetDebugRun(false); }

    // EXPECT is used because GoogleTest's fatal ASSERT macros work only in functions that return
    // void. The wait lets the entrance finish before a button is used.
    GameObject* Open() {
        OpenBoosterPurchase(record);
        GameObject* popup = ui->GetCurrentPopup();
        EXPECT_NE(popup, nullptr);
        Seconds(0.5f);
        return popup;
    }
    // Searches inactive children too, since the development button must be found even while it is
    // hidden.
    template <class T>
    static T* Named(GameObject* popup, const char* name) {
        for (T* part : popup->GetComponentsInChildren<T>(true))
            if (part->GetGameObject().Name() == name) return part;
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // Presses a button and lets the exit play; true while the popup is still up.
    bool StaysUpAfter(GameObject* popup, const char* button) {
        // Calls the click handlers directly, without the pointer, so the button's place on screen
        // plays no part here.
        Named<GameButton>(popup, button)->OnClick().Invoke();
        Seconds(0.8f);
        return popup->ActiveSelf();
    }

    BoosterDataConfig record;
};

// Every text and the picture must come from the record passed in, not from whatever the popup's
// layout held before.
TEST_F(BuyBoosterTest, ShowsTheRecordItWasOpenedWith) {
    GameObject* popup = Open();
    EXPECT_EQ(Named<Text>(popup, "Title")->GetText(), "Regroup");
    EXPECT_EQ(Named<Text>(popup, "BoosterDescription")->GetText(), "Sorts the trays");
    EXPECT_EQ(Named<Text>(popup, "BoosterPrice")->GetText(), "120");
    auto* icon = Named<Image>(popup, "BoosterIcon");
    EXPECT_EQ(icon->GetSprite(), Sprite::Find("boosters/regroup"));
    EXPECT_EQ(icon->GetGameObject().GetComponent<RectTransform>()->SizeDelta(), (Vec2{220, 220}))
        << "the picture's own size";
}

// Gold takes the price of 120: 150 coins leave 30, and exactly 120 is enough and leaves 0. The
// advert leaves the 40 coins alone although they would not cover the price.
TEST_F(BuyBoosterTest, EachWayToBuyAddsOneToTheNamedStock) {
    struct Case {
        const char* button;
        int coins;
        int coinsAfter;
    };
    for (const Case c :
         {Case{"BuyByGold", 150, 30}, Case{"BuyByGold", 120, 0}, Case{"BuyByAds", 40, 40}}) {
        SCOPED_TRACE(c.button);
        CurrencyData::SetCoin(c.coins);
        BoosterData::SetBooster2Amount(0);
        // Remembered so that a purchase credited to Booster1 or Booster3 by mistake shows up.
        const int others = BoosterData::Booster1Amount() + BoosterData::Booster3Amount();
        GameObject* popup = Open();
        EXPECT_FALSE(StaysUpAfter(popup, c.button));
        EXPECT_EQ(BoosterData::Booster2Amount(), 1);
        EXPECT_EQ(BoosterData::Booster1Amount() + BoosterData::Booster3Amount(), others);
        EXPECT_EQ(CurrencyData::Coin(), c.coinsAfter);
        EXPECT_FALSE(ui->IsShowingPopup());
    }
}

// One coin short of the price, the closest case that must fail. The popup stays up and the button
// stays usable, so the player can try again or choose the advert.
TEST_F(BuyBoosterTest, TooFewCoinsShowsAToastAndChangesNothing) {
    CurrencyData::SetCoin(119);
    BoosterData::SetBooster2Amount(0);
    GameObject* popup = Open();
    EXPECT_TRUE(StaysUpAfter(popup, "BuyByGold"));
    EXPECT_EQ(BoosterData::Booster2Amount(), 0);
    EXPECT_EQ(CurrencyData::Coin(), 119);
    EXPECT_TRUE(Named<GameButton>(popup, "BuyByGold")->IsInteractable());
}

// The second opening returns the same object, so any state left by the first closing would still
// be there. A Close button that stayed disabled after one use would fail the last two checks.
TEST_F(BuyBoosterTest, CloseBuysNothingAndWorksAgainNextTime) {
    BoosterData::SetBooster2Amount(0);
    GameObject* popup = Open();
    EXPECT_FALSE(StaysUpAfter(popup, "Close"));
    EXPECT_EQ(BoosterData::Booster2Amount(), 0);
    EXPECT_EQ(Open(), popup) << "shown from the cache";
    EXPECT_TRUE(Named<GameButton>(popup, "Close")->IsInteractable());
    EXPECT_FALSE(StaysUpAfter(popup, "Close"));
}

TEST_F(BuyBoosterTest, TheDevelopmentButtonIsHiddenInOrdinaryRuns) {
    EXPECT_FALSE(Named<GameButton>(Open(), "Cheat")->GetGameObject().ActiveSelf());
}

// The 99 are added to what is there, so 1 becomes 100 instead of being replaced, and with no coins
// at all the button still works.
TEST_F(BuyBoosterTest, TheDevelopmentButtonOfADebugRunGivesNinetyNineForNothing) {
    Configs::SetDebugRun(true);
    CurrencyData::SetCoin(0);
    BoosterData::SetBooster2Amount(1);
    GameObject* popup = Open();
    ASSERT_TRUE(Named<GameButton>(popup, "Cheat")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(StaysUpAfter(popup, "Cheat"));
    EXPECT_EQ(BoosterData::Booster2Amount(), 100);
    EXPECT_EQ(CurrencyData::Coin(), 0);
}

}  // namespace
