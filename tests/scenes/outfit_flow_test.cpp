/*
 * Follows a skin from being granted to being worn and checks that the popup, its badges, the saved
 * choice and both cooks agree at each stage. The fixture starts the app on the home screen and
 * counts the outfit announcements, while tests press tabs and options by index and read the cook's
 * look from the sprites on its skeleton. Granting a skin unlocks and badges it, and only a tap on
 * its option saves it as the choice and dresses the cooks. The last test needs no app: it builds
 * skins by hand and pins the names of the keys they are stored under.
 */
#include <fmt/format.h>

#include <array>

#include "cook_look.h"
#include "core/EventManager.h"
#include "game/cosmetics/AssetsManager.h"
#include "game/cosmetics/CharacterAnimation.h"
#include "game/cosmetics/OutfitPopup.h"
#include "game/progression/UIConditionController.h"
#include "game/progression/UserData.h"
#include "platform/ui/Text.h"
#include "shell_fixture.h"

using namespace engine;
using Slot = Configs::SKIN_SLOT;

namespace {

// The home screen with the outfit popup opened through its side button.
class OutfitFlowTest : public ShellTest {
  protected:
    void SetUp() override {
        UserData::SetCurrentLevel(3);
        StartApp(Scene::HOME);
        // Added once the app is up, so announcements made while it starts are not counted.
        EventManager::OnOutfitChange.Add({this, "count", [this](int) { ++outfitChanges; }});
    }
    // The listener holds a pointer to this fixture, so left in place it would be called after the
    // fixture is gone. It is found again by the same owner and name it was added with.
    void TearDown() override { EventManager::OnOutfitChange.Remove({this, "count"}); }

    OutfitPopup* Open() {
        Press(Button("Outfit"));
        Seconds(0.5f);
        // An EXPECT, because gtest's ASSERT macros can't be used in a function that returns a
        // value.
        EXPECT_EQ(TopPopup(), "OutfitPopup(Clone)");
        return UIManager::Instance()->GetCurrentPopup()->GetComponent<OutfitPopup>();
    }
    OutfitSlot* Tab(OutfitPopup* popup, Slot slot) {
        // The tabs are indexed by the enum's value, so their order has to follow SKIN_SLOT.
        return popup->Slots()[static_cast<size_t>(slot)].Get();
    }
    void Show(OutfitPopup* popup, Slot slot) {
        Press(Tab(popup, slot)->GetGameObject().GetComponent<GameButton>());
    }
    // The index is the skin's id within the slot being shown, so call Show first for any slot but
    // FACE, on which the popup opens.
    void Tap(OutfitPopup* popup, int id) {
        Press(
            popup->Options()[static_cast<size_t>(id)]->GetGameObject().GetComponent<GameButton>());
    }
    // The sprite the cook wears on a skeleton slot, on the home street or in the popup.
    static std::string Worn(GameObject* cook, const char* slot) { return WornSprite(cook, slot); }
    // The street's cook stands at the top of the scene; the popup's is on its canvas.
    GameObject* HomeCook() {
        for (CharacterAnimation* cook : engine_.FindObjectsOfType<CharacterAnimation>())
            if (!cook->GetTransform().Parent()) return &cook->GetGameObject();
        return nullptr;
    }
    GameObject* PopupCook(OutfitPopup* popup) {
        return &popup->GetGameObject()
                    .GetComponentInChildren<CharacterAnimation>()
                    ->GetGameObject();
    }
    // One flag per option in the order of skin ids, for the shown slot only.
    std::vector<bool> OptionBadges(OutfitPopup* popup) {
        std::vector<bool> shown;
        for (const Ref<OutfitOption>& option : popup->Options())
            shown.push_back(option->IsNotifyShown());
        return shown;
    }
    // The home screen's outfit button carries its marker as a child named "Badge".
    bool OutfitButtonBadge() {
        // A button without such a child counts as unbadged, just like one whose badge is switched
        // off.
        for (Transform* child : Button("Outfit")->GetTransform().Children())
            if (child->Owner().Name() == "Badge") return child->Owner().ActiveSelf();
        return false;
    }
    static const SkinDataSO* Skin(Slot slot, int id) {
        return AssetsManager::Instance()->GetSkin(slot, id);
    }

    int outfitChanges = 0;
};

TEST_F(OutfitFlowTest, AFreshProfileWearsTheDefaultsWithNoTabBadgeAndCountsOwnedSkinsPerSlot) {
    OutfitPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Tab(popup, Slot::FACE)->IsHighlighted());
    for (Slot slot : {Slot::FACE, Slot::GRILLER, Slot::HAT, Slot::OUTFIT})
        EXPECT_FALSE(Tab(popup, slot)->IsNotifyShown()) << static_cast<int>(slot);
    // Ids count from 0 and sprite names from 1, so skin 0 is hat1 and skin 3 is hat4.
    EXPECT_EQ(Worn(HomeCook(), "hat"), "characters/cook/hat1");
    EXPECT_EQ(Worn(PopupCook(popup), "hat"), "characters/cook/hat1");
    // Skin 1 is free without ever being granted: its option waits to be looked at, its tab not.
    EXPECT_EQ(OptionBadges(popup), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_TRUE(popup->Options()[0]->IsHighlighted());
    EXPECT_TRUE(popup->Options()[4]->IsLocked());
    // The two are skin 0, worn by default, and the free skin 1.
    EXPECT_EQ(popup->TextCount()->GetText(), "Collected Items: 2");

    // The grant is for OUTFIT while FACE is shown, so the count stays at 2 until the tab changes
    // and then reads 2 + 1 = 3.
    Skin(Slot::OUTFIT, 3)->HandleReward();
    EXPECT_EQ(popup->TextCount()->GetText(), "Collected Items: 2") << "only the shown slot";
    Show(popup, Slot::OUTFIT);
    EXPECT_EQ(popup->TextCount()->GetText(), "Collected Items: 3");
}

TEST_F(OutfitFlowTest, AGrantedHatIsBadgedUntilTappedAndTheCookWearsItOnlyThen) {
    OutfitPopup* popup = Open();
    Skin(Slot::HAT, 3)->HandleReward();
    // The badges are read a frame after the grant.
    Frame();
    EXPECT_TRUE(Tab(popup, Slot::HAT)->IsNotifyShown());
    EXPECT_FALSE(Tab(popup, Slot::FACE)->IsNotifyShown());
    EXPECT_TRUE(OutfitButtonBadge());
    EXPECT_EQ(Worn(HomeCook(), "hat"), "characters/cook/hat1") << "granting does not dress";

    Show(popup, Slot::HAT);
    EXPECT_TRUE(Tab(popup, Slot::HAT)->IsHighlighted());
    EXPECT_FALSE(Tab(popup, Slot::FACE)->IsHighlighted());
    // Skin 1 is badged as free and not yet looked at, skin 3 as just granted.
    EXPECT_EQ(OptionBadges(popup), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_FALSE(popup->Options()[3]->IsLocked());

    // Only the difference is checked, so announcements made before the tap don't matter.
    const int before = outfitChanges;
    Tap(popup, 3);
    EXPECT_EQ(UserData::GetCurrentSkin(Slot::HAT), 3);
    EXPECT_EQ(Worn(HomeCook(), "hat"), "characters/cook/hat4");
    EXPECT_EQ(Worn(PopupCook(popup), "hat"), "characters/cook/hat4");
    EXPECT_EQ(Worn(HomeCook(), "outfit"), "characters/cook/outfit1") << "the other parts stay";
    EXPECT_TRUE(popup->Options()[3]->IsHighlighted());
    EXPECT_FALSE(popup->Options()[0]->IsHighlighted());
    // The tap clears the badge of skin 3 and leaves that of skin 1. The tab and the home button go
    // dark all the same, as a free skin doesn't count for them.
    EXPECT_EQ(OptionBadges(popup), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_FALSE(Tab(popup, Slot::HAT)->IsNotifyShown());
    EXPECT_FALSE(OutfitButtonBadge());
    EXPECT_EQ(outfitChanges - before, 1);

    Tap(popup, 3);
    EXPECT_EQ(outfitChanges - before, 2) << "the chosen skin tapped again announces again";
    EXPECT_TRUE(popup->Options()[3]->IsHighlighted());

    // A free skin's badge clears when tapped, and its tab never had one.
    Tap(popup, 1);
    EXPECT_EQ(OptionBadges(popup), (std::vector<bool>(5, false)));
    EXPECT_EQ(Worn(HomeCook(), "hat"), "characters/cook/hat2");
}

TEST_F(OutfitFlowTest, ALockedSkinSaysHowToGetItAndChangesNothing) {
    OutfitPopup* popup = Open();
    Show(popup, Slot::OUTFIT);
    const int before = outfitChanges;
    // Skin 4 is locked, so the tap neither saves a choice nor announces one, and skin 0 stays
    // highlighted.
    Tap(popup, 4);
    EXPECT_EQ(UserData::GetCurrentSkin(Slot::OUTFIT), 0);
    EXPECT_EQ(outfitChanges, before);
    EXPECT_TRUE(popup->Options()[0]->IsHighlighted());
    std::vector<std::string> toasts;
    // The toast is recognised by its text among all texts in the scene. Exactly one match also
    // shows that the message isn't standing anywhere else.
    for (Text* text : engine_.FindObjectsOfType<Text>())
        if (text->GetText() == Skin(Slot::OUTFIT, 4)->LockText()) toasts.push_back(text->GetText());
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(OutfitFlowTest, TheChosenSkinsAreWornAgainOnTheNextVisitHome) {
    // Written straight to the saved data without the popup, so the look below can only come from
    // home reading the choice when it loads again.
    UserData::SetCurrentSkin(Slot::GRILLER, 1);
    UserData::SetCurrentSkin(Slot::HAT, 1);
    GameManager::Instance()->LoadScene(Scene::HOME);
    ASSERT_GT(SecondsUntil(Scene::HOME), 0);
    Seconds(0.5f);
    EXPECT_EQ(Worn(HomeCook(), "hat"), "characters/cook/hat2");
    EXPECT_EQ(Worn(HomeCook(), "grill"), "characters/cook/grill2");
    EXPECT_EQ(Worn(HomeCook(), "outfit"), "characters/cook/outfit1");
}

// ---- Keys

struct KeyCase {
    // The slot, followed by the three keys expected for it: the unlocked flag and badge of skin 3,
    // and the slot's chosen skin.
    Slot slot;
    const char* unlock;
    const char* notify;
    const char* chosen;
};

TEST(SkinKeys, NameTheSlotByItsNameNeverItsNumber) {
    constexpr std::array cases{
        KeyCase{Slot::FACE, "Unlock_FACE_3", "Notify_SkinSlotId_FACE_3", "SkinSlotId_FACE"},
        KeyCase{Slot::GRILLER, "Unlock_GRILLER_3", "Notify_SkinSlotId_GRILLER_3",
                "SkinSlotId_GRILLER"},
        KeyCase{Slot::HAT, "Unlock_HAT_3", "Notify_SkinSlotId_HAT_3", "SkinSlotId_HAT"},
        KeyCase{Slot::OUTFIT, "Unlock_OUTFIT_3", "Notify_SkinSlotId_OUTFIT_3", "SkinSlotId_OUTFIT"},
    };
    for (const KeyCase& c : cases) {
        // A fresh store for each slot, so a key left by the previous pass can't satisfy a check.
        SetStore(nullptr);
        SkinDataSO skin;
        skin._skinSlot = c.slot;
        skin._id = 3;
        skin._isLocked = true;
        EXPECT_TRUE(skin.IsLocked());
        skin.HandleReward();
        EXPECT_EQ(Store().GetInt(c.unlock), 1);
        // The same key with the slot's number must not exist. With numbers in the keys, reordering
        // the enum would hand a player's saved unlocks to another slot.
        EXPECT_FALSE(Store().HasKey(fmt::format("Unlock_{}_3", static_cast<int>(c.slot))));
        EXPECT_FALSE(skin.IsLocked());
        EXPECT_EQ(skin.NotifyKey(), c.notify);
        UserData::SetCurrentSkin(c.slot, 3);
        EXPECT_EQ(Store().GetInt(c.chosen), 3);
    }
    // Leaves none of these keys behind for the tests that run next.
    SetStore(nullptr);
}

}  // namespace
