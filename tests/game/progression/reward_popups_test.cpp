/*
 * Drives the reward collect popup and the chest popup as a player would: show one through the UI,
 * hand it rewards with Init, let time pass and invoke its buttons. Results are read from the
 * widgets themselves, found by object name, and from the coin balance. Both popups are shown more
 * than once in a test, because their entries or items outlive a showing and must not leak into the
 * next. The arc on which chest icons land is also checked by itself, as plain arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../shell/popup_fixture.h"
#include "core/EventManager.h"
#include "game/progression/ChestPopup.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/RewardCollectPopup.h"
#include "game/progression/RewardWidgets.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

template <class T>
T* Named(GameObject* root, const std::string& name) {
    // Hidden children are searched too: the chest test looks up Buttons while it is still
    // inactive. The first match wins. A miss is recorded as a failure but doesn't stop the test.
    for (T* c : root->GetComponentsInChildren<T>(true))
        if (c->GetGameObject().Name() == name) return c;
    ADD_FAILURE() << "no " << name;
    return nullptr;
}

// ---- Reward collect

class RewardCollectTest : public PopupTest {
  protected:
    RewardCollectPopup* Show(const std::vector<RewardData>& rewards) {
        GameObject* object = ui->ShowPopup(RewardCollectPopup::RESOURCE_PATH);
        // Null when the popup didn't open or lacks its component, so callers assert on the result
        // before using it.
        auto* popup = object ? object->GetComponent<RewardCollectPopup>() : nullptr;
        if (popup) popup->Init(rewards, nullptr);
        return popup;
    }
    // What each shown entry reads, in order.
    static std::vector<std::string> Shown(const RewardCollectPopup& popup) {
        std::vector<std::string> texts;
        // Items keeps entries from earlier, longer showings. Inactive ones are skipped here so
        // that only the current rewards are read.
        for (const Ref<ItemAmount>& item : popup.Items())
            if (item && item->GetGameObject().ActiveSelf())
                texts.push_back(Named<Text>(&item->GetGameObject(), "Amount")->GetText());
        return texts;
    }
};

TEST_F(RewardCollectTest, EntriesAreReusedAcrossShowingsAndNewOnesMadeOnlyWhenShort) {
    const RewardData coin{RewardType::Coin, 20, {}}, heart{RewardType::Heart, 2, {}},
        booster{RewardType::Booster1, 1, {}};
    RewardCollectPopup* popup = Show({coin, heart, booster});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"+20", "+2", "+1"}));
    // The address of the first entry's object, compared two showings later to prove that it was
    // reused and not rebuilt.
    const GameObject* first = &popup->Items()[0]->GetGameObject();
    ui->HidePopup();
    Seconds(0.5f);

    // Two rewards over three kept entries: the third is hidden, not destroyed, so Items still
    // counts 3 while two texts are shown.
    Show({heart, coin});
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"+2", "+20"}));
    EXPECT_EQ(popup->Items().size(), 3u);
    ui->HidePopup();
    Seconds(0.5f);

    // One reward more than the kept entries, so a single new one is made, and it is the one that
    // receives the endless amount.
    Show({coin, coin, coin, {RewardType::Heart, RewardCollectPopup::INFINITE_AMOUNT, {}}});
    EXPECT_EQ(popup->Items().size(), 4u);
    EXPECT_EQ(&popup->Items()[0]->GetGameObject(), first);
    // The endless amount is named in a kept entry and left blank in a new one.
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"+20", "+20", "+20", ""}));
    ui->HidePopup();
    Seconds(0.5f);
    // The endless amount now falls on entry 0, which is a kept one, so it reads Infinity. An
    // amount of zero reads as blank.
    Show({{RewardType::Heart, RewardCollectPopup::INFINITE_AMOUNT, {}}, {RewardType::Coin, 0, {}}});
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"Infinity", ""}));
}

TEST_F(RewardCollectTest, RandomSkinsAreNotListedAndEntriesPopInAfterTheirDelay) {
    RewardCollectPopup* popup = Show({{RewardType::SkinRandom, 1, {}}, {RewardType::Coin, 20, {}}});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Shown(*popup), (std::vector<std::string>{"+20"}));
    // The skin takes up no entry, so index 0 is already the coin.
    ItemAmount& entry = *popup->Items()[0];
    EXPECT_EQ(Named<Image>(&entry.GetGameObject(), "Icon")->GetSprite(),
              Sprite::Find("icons/coin"));
    // After 0.3 seconds the entry is still at scale zero, and after 0.7 in all it is at full size:
    // the delay and the pop both end in between.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(entry.GetTransform().LocalScale().x, 0);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(entry.GetTransform().LocalScale().x, 1);
    Named<GameButton>(&popup->GetGameObject(), "Confirm")->OnClick().Invoke();
    EXPECT_FALSE(ui->IsShowingPopup());
}

// ---- Chest

TEST(ChestFan, IconsSpreadOverAnArcWithTheMiddleFurthestOut) {
    struct Case {
        int i, n;
        float x, y;
    };
    // Angles are measured from straight up. Three icons put their ends 52.5 degrees to either side
    // at radius 100, about (-79.3, 60.9) on the left, and the middle at radius 300. Two icons have
    // no middle, so both stay at radius 100, 35 degrees out.
    const float s = std::sin(52.5f * 3.14159265f / 180), c = std::cos(52.5f * 3.14159265f / 180);
    for (const Case k : {Case{0, 1, 0, 300}, Case{0, 3, -100 * s, 100 * c}, Case{1, 3, 0, 300},
                         Case{2, 3, 100 * s, 100 * c},
                         Case{0, 2, -100 * std::sin(35 * 3.14159265f / 180),
                              100 * std::cos(35 * 3.14159265f / 180)}}) {
        const Vec2 at = ChestPopup::FanPosition(k.i, k.n);
        EXPECT_NEAR(at.x, k.x, 0.01f) << k.i << " of " << k.n;
        EXPECT_NEAR(at.y, k.y, 0.01f) << k.i << " of " << k.n;
    }
    // Five icons: the ends on the inner radius, the second on the way out.
    EXPECT_NEAR(std::hypot(ChestPopup::FanPosition(1, 5).x, ChestPopup::FanPosition(1, 5).y), 200,
                0.01f);
}

// Show must come first: Button and Anim search the object that the latest Show stored.
class ChestPopupTest : public PopupTest {
  protected:
    ChestPopup* Show(const std::vector<RewardData>& rewards) {
        object = ui->ShowPopup(ChestPopup::RESOURCE_PATH);
        auto* popup = object ? object->GetComponent<ChestPopup>() : nullptr;
        if (popup) popup->Init(rewards);
        Seconds(0.5f);
        return popup;
    }
    GameButton* Button(const char* name) { return Named<GameButton>(object, name); }
    std::string Anim() { return object->GetComponent<ChestPopup>()->ChestAnimation(); }
    // Taps Open and lets the opening play to the end.
    void Open() {
        Button("Open")->OnClick().Invoke();
        // The animation changes within the click itself. The 1.6 seconds after it are enough for
        // the opening to finish and the buttons to appear.
        EXPECT_EQ(Anim(), "open");
        Seconds(1.6f);
    }

    GameObject* object = nullptr;
};

TEST_F(ChestPopupTest, OpeningPlaysTheChestThenFansSkewersAndIconsInRewardOrder) {
    // Three items from two rewards: the skin, then skewer 4, then the coin. A reward's skewers
    // come before its own icon.
    ChestPopup* popup = Show({{RewardType::SkinRandom, 1, {}}, {RewardType::Coin, 100, {4}}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Anim(), "idle1");
    EXPECT_FALSE(Named<RectTransform>(object, "Buttons")->GetGameObject().ActiveSelf());
    Open();
    EXPECT_EQ(Anim(), "idle2");
    ASSERT_EQ(popup->Items().size(), 3u);
    const auto sprite = [&](size_t k) {
        return Named<Image>(popup->Items()[k].Get(), "Icon")->GetSprite();
    };
    EXPECT_EQ(sprite(0), Sprite::Find("icons/skin_random"));
    EXPECT_EQ(sprite(1), Sprite::Find("skewers/kind_04"));
    // Skewers lie tilted in the fan.
    EXPECT_FLOAT_EQ(popup->Items()[1]->GetTransform().LocalRotation(), -35);
    EXPECT_EQ(sprite(2), Sprite::Find("icons/coin"));
    for (int k = 0; k < 3; ++k) {
        const Vec2 at = popup->Items()[k]->GetComponent<RectTransform>()->AnchoredPosition();
        // Wider tolerance than in the arithmetic test, as these are positions reached by
        // animation.
        EXPECT_NEAR(at.x, ChestPopup::FanPosition(k, 3).x, 0.5f);
        EXPECT_NEAR(at.y, ChestPopup::FanPosition(k, 3).y, 0.5f);
    }
    EXPECT_TRUE(Button("Double")->GetGameObject().ActiveSelf());

    // Doubling repeats the counted rewards only.
    CurrencyData::SetCoin(100);
    // From 100 set just above, the chest's 100 coins are added once more, giving 200, and the
    // popup closes.
    Button("Double")->OnClick().Invoke();
    EXPECT_EQ(CurrencyData::Coin(), 200);
    EXPECT_FALSE(ui->IsShowingPopup());
}

TEST_F(ChestPopupTest, ASkinOnlyChestHidesDoubleAndAReopeningStartsClean) {
    ChestPopup* popup = Show({{RewardType::Coin, 10, {1, 2}}});
    ASSERT_NE(popup, nullptr);
    Open();
    EXPECT_EQ(popup->Items().size(), 3u);
    ui->HidePopup();
    Seconds(0.5f);
    // The same popup object is shown again, which is why the pointer from the first showing still
    // serves. The three old items must be gone before the chest is opened.
    Show({{RewardType::SkinRandom, 1, {}}});
    EXPECT_TRUE(popup->Items().empty());
    EXPECT_EQ(Anim(), "idle1");
    EXPECT_TRUE(Button("Open")->IsInteractable());
    Open();
    EXPECT_EQ(popup->Items().size(), 1u);
    // A random skin is not a counted reward, so there is nothing to double. The row of buttons
    // still appears, without that one.
    EXPECT_FALSE(Button("Double")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Named<RectTransform>(object, "Buttons")->GetGameObject().ActiveSelf());
}

}  // namespace
