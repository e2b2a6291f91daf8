/*
 * Checks the two kinds of help given to a stuck player, and the booster bar that carries one of
 * them. After five idle seconds the hint shakes three skewers of one kind; a drop that is sent
 * back on a full board makes the bar suggest a booster. The tests lay out trays by hand, play them
 * with the bar, drive drags and time through the fixture, then compare the shaking places or
 * suggested booster numbers with lists worked out from the layout. Levels that unlock boosters are
 * set before the stage loads, stocks after it.
 */
#include <utility>

#include "booster_fixture.h"
#include "game/progression/UserData.h"
#include "game/shell/widgets/GameButton.h"
#include "game/stage/AttentionAnimation.h"
#include "game/stage/BuyBoosterPopup.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr int A = 0, B = 1, C = 2, E = -1;

using Place = std::pair<int, int>;  // tray, slot

class HintTest : public BoosterTest {
  protected:
    // Walks trays in order and slots from first to last, so the result is sorted by tray, then
    // slot, and the expected lists must be written in that order. Empty slots come back as null
    // and are skipped without shifting the slot numbers.
    std::vector<Place> Shaking() {
        std::vector<Place> places;
        for (int k = 0; k < static_cast<int>(Stage().Trays().size()); ++k) {
            const auto items = Tray(k).GetItemOnTray(true);
            for (int slot = 0; slot < static_cast<int>(items.size()); ++slot)
                if (items[slot] && items[slot]->IsVibrateHintActive()) places.emplace_back(k, slot);
        }
        return places;
    }
    // Depth-first search below root; root itself is not tested. A child is checked before its own
    // descendants, and null means no match.
    GameObject* Named(GameObject* root, const std::string& name) {
        for (engine::Transform* child : root->GetTransform().Children()) {
            if (child->Owner().Name() == name) return &child->Owner();
            if (GameObject* found = Named(&child->Owner(), name)) return found;
        }
        return nullptr;
    }
    // Searches under one booster's button, since the four buttons use the same part names, such as
    // "On" and "Plus".
    GameObject* Part(int booster, const std::string& name) {
        return Named(&Bar().Button(booster)->GetGameObject(), name);
    }
    void SetStocks(int b1, int b2, int b3, int b4) {
        BoosterData::SetBooster1Amount(b1);
        BoosterData::SetBooster2Amount(b2);
        BoosterData::SetBooster3Amount(b3);
        BoosterData::SetBooster4Amount(b4);
    }
    // Booster numbers, from 1, whose suggestion hand is shown. It also checks that the hand and
    // the button's attention animation agree, so a call can fail the test by itself.
    std::vector<int> Suggested() {
        std::vector<int> shown;
        for (int n = 1; n <= 4; ++n) {
            const bool hand = Bar().IsSuggestShown(n);
            const bool anim =
                Bar().Button(n)->GetGameObject().GetComponent<AttentionAnimation>()->IsPlaying();
            EXPECT_EQ(hand, anim) << "booster " << n;
            if (hand) shown.push_back(n);
        }
        return shown;
    }
    // Three full trays of three kinds, none a triple.
    static StageDataSO FullBoard() {
        // All nine slots are taken and no tray can merge, so a skewer dropped on another tray has
        // nowhere to go.
        return MakeStage({MakeTray(TrayType::Triple, {{A, B, C}}, Cell(0)),
                          MakeTray(TrayType::Triple, {{B, C, A}}, Cell(1)),
                          MakeTray(TrayType::Triple, {{C, A, B}}, Cell(2))},
                         {A, B, C});
    }
};

TEST_F(HintTest, HintShakesTheFirstThreeOfTheFirstKindSeenAMultipleOfThreeTimes) {
    struct Case {
        const char* what;
        std::vector<TrayData> trays;
        std::vector<Place> shaking;
    };
    // In the second case A stands four times and is passed over, while B stands at (0,2), (1,2)
    // and (2,0), exactly three. In the last case both kinds stand twice, so nothing may shake.
    const Case cases[] = {
        {"A and B three each, A met first",
         {MakeTray(TrayType::Triple, {{A, B, A}}, Cell(0)),
          MakeTray(TrayType::Triple, {{B, A, B}}, Cell(1))},
         {{0, 0}, {0, 2}, {1, 1}}},
        {"four A are passed over for three B",
         {MakeTray(TrayType::Triple, {{A, A, B}}, Cell(0)),
          MakeTray(TrayType::Triple, {{A, A, B}}, Cell(1)),
          MakeTray(TrayType::Triple, {{B, E, E}}, Cell(2))},
         {{0, 2}, {1, 2}, {2, 0}}},
        {"six A: the first three",
         {MakeTray(TrayType::Triple, {{A, B, A}}, Cell(0)),
          MakeTray(TrayType::Triple, {{A, A, A}}, Cell(1)),
          MakeTray(TrayType::Triple, {{A, B, B}}, Cell(2))},
         {{0, 0}, {0, 2}, {1, 0}}},
        {"no kind a multiple of three",
         {MakeTray(TrayType::Triple, {{A, A, B}}, Cell(0)),
          MakeTray(TrayType::Triple, {{B, E, E}}, Cell(1))},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayWithBar(MakeStage(c.trays, {A, B}));
        // 4.8 s and then 0.5 s more bracket the five-second mark. Each case plays a new stage, so
        // the idle time starts from zero.
        Seconds(4.8f);
        EXPECT_TRUE(Shaking().empty()) << "not before five seconds";
        EXPECT_FALSE(Drag().IsHintActive());
        Seconds(0.5f);
        // This holds for the last case too: the hint counts as active even when it found no
        // skewers to shake.
        EXPECT_TRUE(Drag().IsHintActive());
        EXPECT_EQ(Shaking(), c.shaking);
    }
}

// A row comes forward under a closed advert lid at the first release; the player can neither see
// nor pick it, so it gives no hint.
TEST_F(HintTest, SkewersUnderAClosedLidGiveNoHint) {
    // The open trays hold three A and two B. The row under the lid adds one A and two B, which
    // would make four of each and leave no hint at all, so the expected shake proves that the row
    // is left out.
    PlayWithBar(MakeStage({MakeTray(TrayType::Triple, {{A, A, B}}, Cell(0)),
                           MakeTray(TrayType::Triple, {{E, E, E}, {A, B, B}}, Cell(1), -1, true),
                           MakeTray(TrayType::Triple, {{B, A, E}}, Cell(2))},
                          {A, B}));
    const Vec3 at = SlotItem(0, 0)->GetTransform().Position();
    Press(at);
    Release(at);
    // Stops the test here if the row is not there, as the next line reads its first entry.
    ASSERT_EQ(SlotKinds(1).size(), 3u);
    ASSERT_GE(SlotKinds(1)[0], 0) << "the row under the lid has come forward";
    Seconds(5.5f);
    EXPECT_TRUE(Drag().IsHintActive());
    EXPECT_EQ(Shaking(), (std::vector<Place>{{0, 0}, {0, 1}, {2, 1}}));
}

TEST_F(HintTest, OnlyIdlePlayCountsAndAPickUpStopsTheShake) {
    PlayWithBar(MakeStage({MakeTray(TrayType::Triple, {{A, A, E}}, Cell(0)),
                           MakeTray(TrayType::Triple, {{B, A, B}}, Cell(1)),
                           MakeTray(TrayType::Single, {{B}}, Cell(2))},
                          {A, B}));
    // Open play adds up to 3 + 0.5 + 1.2 = 4.7 s by the first check and 5.1 s by the second. The
    // eight seconds under the popup and the pause must not count, or the shake would have begun
    // earlier.
    Seconds(3);
    UIManager::Instance()->ShowPopup("Popup/ChangeLevel");
    Seconds(4);
    UIManager::Instance()->HidePopup();
    Seconds(0.5f);
    Stage().SetState(Configs::GameState::PAUSED);
    Seconds(4);
    Stage().SetState(Configs::GameState::PLAYING);
    Seconds(1.2f);
    EXPECT_TRUE(Shaking().empty()) << "popups and pauses hold the idle time";
    Seconds(0.4f);
    EXPECT_EQ(Shaking(), (std::vector<Place>{{0, 0}, {0, 1}, {1, 1}}));

    // The single's B is not one of the shaking skewers: picking up any other one ends the hint as
    // well, at the press and not at the release.
    Press(SlotItem(2, 0)->GetTransform().Position());
    EXPECT_TRUE(Shaking().empty());
    EXPECT_FALSE(Drag().IsHintActive());
    EXPECT_TRUE(Stage().ItemsHint().empty());
    Release(SlotItem(2, 0)->GetTransform().Position());
    // 4.5 s, then 5.5 s after the release, on either side of a fresh five-second wait.
    Seconds(4.5f);
    EXPECT_TRUE(Shaking().empty()) << "the five seconds start again from the drag";
    Seconds(1);
    EXPECT_EQ(Shaking().size(), 3u);
}

TEST_F(HintTest, ClosedTraysHaveNoFreeSlotsUntilTheyOpen) {
    // The lid tray is the one with empty slots in its front row; the other two are full in front.
    // The answer therefore turns on the lid alone.
    PlayWithBar(MakeStage({MakeTray(TrayType::Triple, {{A, B, C}}, Cell(0)),
                           MakeTray(TrayType::Triple, {{E, E, E}, {A, B, C}}, Cell(1), -1, true),
                           MakeTray(TrayType::Triple, {{B, C, A}, {A, C, B}}, Cell(2), A)},
                          {A, B, C}));
    EXPECT_FALSE(Stage().IsAnySlotEmpty()) << "neither the lid tray nor the locked one counts";
    // No time runs before the next check: the three slots count as soon as the lid is off, before
    // the row behind comes forward.
    Tray(1).DisableLidAds();
    EXPECT_TRUE(Stage().IsAnySlotEmpty()) << "the opened lid tray is empty and open";
}

TEST_F(HintTest, ADropOnAFullBoardSuggestsTheFirstOwnedUnlockedBooster) {
    struct Case {
        const char* what;
        std::array<int, 4> stocks;
        int booster2Level;
        std::vector<int> suggested;
    };
    // Stocks are listed from booster 1. With {0, 3, 1, 1}, booster 1 is passed over for its empty
    // stock and 2 is next; once 2 is locked, its three pieces do not help and 3 is taken.
    const Case cases[] = {
        {"booster 1 out of stock", {0, 3, 1, 1}, 0, {2}},
        {"booster 2 locked", {0, 3, 1, 1}, 5, {3}},
        {"nothing owned", {0, 0, 0, 0}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the stage is played, because the bar takes its locks from the level being
        // loaded. Each case writes it, so the 5 does not carry over to the next.
        Record(2).levelActive = c.booster2Level;
        PlayWithBar(FullBoard());
        SetStocks(c.stocks[0], c.stocks[1], c.stocks[2], c.stocks[3]);
        EXPECT_TRUE(Suggested().empty());
        DragTo(0, 0, 1);
        EXPECT_EQ(Suggested(), c.suggested) << "the full tray sent the skewer back";
    }
}

TEST_F(HintTest, AMergeOrAFreeSlotHidesTheSuggestion) {
    PlayWithBar(FullBoard());
    // Booster 2 is the sole one in stock, so it must be the one suggested.
    SetStocks(0, 2, 0, 0);
    DragTo(0, 0, 1);
    ASSERT_EQ(Suggested(), std::vector<int>{2});
    PressBooster(2);
    // Using the booster does not hide the suggestion by itself. At 0.55 s it still shows; by 1.05
    // s the merges have come and taken it away.
    Seconds(0.55f);
    EXPECT_EQ(Suggested(), std::vector<int>{2}) << "the regroup's merges are still to come";
    Seconds(0.5f);
    EXPECT_TRUE(Suggested().empty());
    // The attention animation must not leave the button tilted when it is stopped.
    EXPECT_EQ(Bar().Button(2)->GetGameObject().GetTransform().Rotation(), 0);

    StageDataSO withLid = FullBoard();
    // Becomes tray 3: empty, but closed, so the board still counts as full.
    withLid.Config.TrayData.push_back(
        MakeTray(TrayType::Triple, {{E, E, E}}, Cell(1, 2), -1, true));
    PlayWithBar(std::move(withLid));
    SetStocks(1, 0, 0, 0);
    DragTo(0, 0, 1);
    ASSERT_EQ(Suggested(), std::vector<int>{1}) << "the closed lid tray has no room to offer";
    Tray(3).DisableLidAds();
    // The same skewer now has a tray to go to. The move empties slot (0,0), so there is room again
    // and no need for a booster.
    DragTo(0, 0, 3);
    EXPECT_TRUE(Suggested().empty()) << "the move left a slot free";
}

TEST_F(HintTest, TheBarShowsLocksAndStocks) {
    // Above the level played first, so booster 3 starts locked; the end of the test sets the level
    // to exactly 4, which is enough to unlock it.
    Record(3).levelActive = 4;
    PlayWithBar(MakeStage({MakeTray(TrayType::Triple, {{A, A, A}}, Cell(0))}, {A}));
    SetStocks(0, 7, 2, 0);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const bool unlocked = n != 3;
        EXPECT_EQ(Part(n, "On")->ActiveSelf(), unlocked);
        EXPECT_EQ(Part(n, "Off")->ActiveSelf(), !unlocked);
        EXPECT_EQ(Bar().Button(n)->IsInteractable(), unlocked);
        // Plus and Amount follow the stock alone, not the lock: booster 3 is locked here but has 2
        // in stock, so it shows its amount. Boosters 1 and 4 have none and show the plus.
        const int stock = BoosterStock(n);
        EXPECT_EQ(Part(n, "Plus")->ActiveSelf(), stock <= 0);
        EXPECT_EQ(Part(n, "Amount")->ActiveSelf(), stock > 0);
    }
    EXPECT_EQ(Part(2, "Count")->GetComponent<engine::Text>()->GetText(), "7");
    PressBooster(3);
    Seconds(0.5f);
    EXPECT_EQ(PopupName(), "") << "a locked button does not react";
    // The stock is still 2, so the press neither opened a popup nor used up a booster.
    EXPECT_EQ(BoosterData::Booster3Amount(), 2);

    UserData::SetCurrentLevel(4);
    Stage().LoadLevel();
    Frames(1);
    EXPECT_TRUE(Part(3, "On")->ActiveSelf()) << "a new stage unlocks what its level reaches";
    EXPECT_TRUE(Bar().Button(3)->IsInteractable());
}

}  // namespace
