/*
 * Plays small hand-built boards, presses the booster bar through the pointer and checks what each
 * press merges, moves, spends or opens. A test deals its stage with PlayWithBar, sets the stocks
 * and then creates its EventLog and Raises counters, so that dealing the board is not counted.
 * Simulated time is then run on, because merges and popups finish some time after the press.
 * Results are read from the tray slots, from the rows waiting behind them, from the log and from
 * the stock left.
 */
#include <algorithm>

#include "booster_fixture.h"
#include "game/stage/BuyBoosterPopup.h"
#include "game/stage/GameplayUIManager.h"
#include "platform/ui/Text.h"

using engine::Vec3;

namespace {

// A to D index the kind list given to MakeStage, and E marks an empty slot. Row data keeps these
// indexes, while SlotKinds and the log use the numbers Kind() returns, so the two must not be
// compared directly.
constexpr int A = 0, B = 1, C = 2, D = 3, E = -1;

// Counts raises of one plain event channel while alive.
struct Raises {
    // The owner pointer and the name together identify the listener, and the destructor removes it
    // by the same pair. The callback captures this, so it has to be gone before the counter is.
    explicit Raises(Signal<>& signal) : _signal(signal) {
        _signal.Add({this, "count", [this] { ++count; }});
    }
    ~Raises() { _signal.Remove({this, "count"}); }
    Signal<>& _signal;
    int count = 0;
};

// Whole lines are compared, so a count for kind 1 does not pick up a line such as "MERGE 12".
int MergesOf(const EventLog& log, int kind) {
    const std::string line = "MERGE " + std::to_string(kind);
    return static_cast<int>(std::count(log.Lines().begin(), log.Lines().end(), line));
}

// Writes all four stocks together, so that no test depends on what an earlier step left in one of
// them.
void SetStocks(int b1, int b2, int b3, int b4) {
    BoosterData::SetBooster1Amount(b1);
    BoosterData::SetBooster2Amount(b2);
    BoosterData::SetBooster3Amount(b3);
    BoosterData::SetBooster4Amount(b4);
}

using BoosterLogicTest = BoosterTest;

// The merge is led by the A in tray 0's slots. Row 0 is the row in the slots, so tray 2's slot A
// is the nearest partner and tray 1's row 2 the next; both A in row 3 of tray 2 and the one in row
// 3 of tray 1 stay.
TEST_F(BoosterLogicTest, ForcedMergeTakesPartnersFromTheLowestRowNumbersWhateverTheTray) {
    // The first standing skewer is A in tray 0. Tray 1 holds A in rows 2 and 3, tray 2 one in
    // its slots and two in row 3: the slot one and then row 2 of tray 1 go.
    PlayWithBar(MakeStage(
        {MakeTray(TrayType::Triple, {{A, B, E}}, Cell(0)),
         MakeTray(TrayType::Triple, {{B, B, E}, {C, C, C}, {A, E, E}, {A, E, E}}, Cell(1)),
         MakeTray(TrayType::Triple, {{C, A, E}, {D, D, D}, {C, C, E}, {A, A, E}}, Cell(2))},
        {A, B, C, D}));
    // Two in stock, so that the one left at the end shows a single press spending exactly one.
    SetStocks(2, 0, 0, 0);
    EventLog log;
    Raises used(EventManager::OnActiveBooster1), any(EventManager::OnActiveAnyBooster);
    PressBooster(1);
    Seconds(1);

    EXPECT_EQ(MergesOf(log, Kind(A)), 1);
    // Slot 0 gave up the leading A, slot 1 keeps its B, and slot 2 was empty from the start.
    EXPECT_EQ(SlotKinds(0), (std::vector<int>{-1, Kind(B), -1}));
    EXPECT_EQ(SlotKinds(2), (std::vector<int>{Kind(C), -1, -1}));
    // Rows are counted with the slot row as 0, so rows[2] is the third row given to MakeTray for
    // this tray.
    const auto& rows = Tray(1).Data().RowSkewerDatas;
    EXPECT_EQ(rows[2].SkewerDatas[0].ID, -1) << "row 2 goes before row 3";
    EXPECT_EQ(rows[3].SkewerDatas[0].ID, A);
    EXPECT_EQ(Tray(2).Data().RowSkewerDatas[3].SkewerDatas[0].ID, A);
    EXPECT_EQ(BoosterData::Booster1Amount(), 1);
    EXPECT_EQ(used.count, 1);
    EXPECT_EQ(any.count, 1);
    // The remaining total drops by the three merged skewers although one of them came from a row
    // that never reached the slots.
    EXPECT_EQ(Stage().TotalItem(), Stage().TotalItemRaw() - 3);
}

// Leader and both partners all stand in tray 0, so the merge empties it and the three B behind
// move up. The C in tray 1 and the B that moved up are still standing a second later: three of a
// kind that were dealt or brought forward do not merge by themselves.
TEST_F(BoosterLogicTest, ForcedMergeOfOneTraysOwnSlotsBringsItsNextRowForward) {
    PlayWithBar(MakeStage({MakeTray(TrayType::Triple, {{A, A, A}, {B, B, B}}, Cell(0)),
                           MakeTray(TrayType::Triple, {{C, C, C}}, Cell(1))},
                          {A, B, C}));
    SetStocks(1, 0, 0, 0);
    EventLog log;
    PressBooster(1);
    Seconds(1);
    EXPECT_EQ(MergesOf(log, Kind(A)), 1);
    EXPECT_EQ(SlotKinds(0), (std::vector<int>{Kind(B), Kind(B), Kind(B)}));
    EXPECT_EQ(SlotKinds(1), (std::vector<int>{Kind(C), Kind(C), Kind(C)}));
    EXPECT_EQ(BoosterData::Booster1Amount(), 0);
}

// The board holds six A and three B. Three A belong to the drop's merge, so the booster must build
// its own from the A in tray 2's slots and the two in the row behind it. That makes two merges and
// leaves three skewers.
TEST_F(BoosterLogicTest, SkewersOfAWaitingTrayMergeAreLeftToThatMerge) {
    // The drop fills tray 0 with three A; pressed during the merge's wait, the forced merge
    // takes the other A of the board and leaves those three alone.
    PlayWithBar(MakeStage({MakeTray(TrayType::Triple, {{A, A, E}}, Cell(0)),
                           MakeTray(TrayType::Single, {{A}}, Cell(1)),
                           MakeTray(TrayType::Triple, {{A, B, B}, {A, A, B}}, Cell(2))},
                          {A, B}));
    SetStocks(1, 0, 0, 0);
    EventLog log;
    DragTo(1, 0, 0, 0);
    // The case means something only if the drop's merge is still waiting when the booster is
    // pressed, so the test stops here otherwise.
    ASSERT_TRUE(Tray(0).IsMergePending());
    PressBooster(1);
    Seconds(1);
    EXPECT_EQ(MergesOf(log, Kind(A)), 2);
    EXPECT_EQ(Stage().TotalItem(), 3) << "the three B are left";
    EXPECT_EQ(Stage().RemainingOf(Kind(A)), 0);
    EXPECT_EQ(SlotKinds(2), (std::vector<int>{-1, Kind(B), Kind(B)}));
    const auto& next = Tray(2).Data().RowSkewerDatas[1].SkewerDatas;
    EXPECT_EQ(next[0].ID, -1) << "the partners come from tray 2's next row";
    EXPECT_EQ(next[1].ID, -1);
    EXPECT_EQ(BoosterData::Booster1Amount(), 0);
}

// A press that finds no free leader with two partners must keep the stock and raise no event. In
// the first case the only three A are already claimed by the drop's merge, which accounts for the
// one merge expected. In the second, A and B each stand twice, giving a leader one partner where
// two are needed.
TEST_F(BoosterLogicTest, ForcedMergeWithNothingToMergeSpendsNothing) {
    struct Case {
        const char* what;
        std::vector<TrayData> trays;
        bool dropFirst;
        int merges;
    };
    const Case cases[] = {
        {"only a waiting merge on the board",
         {MakeTray(TrayType::Triple, {{A, A, E}}, Cell(0)),
          MakeTray(TrayType::Single, {{A}}, Cell(1))},
         true,
         1},
        {"fewer than two partners for every kind",
         {MakeTray(TrayType::Triple, {{A, B, E}}, Cell(0)),
          MakeTray(TrayType::Triple, {{B, A, E}}, Cell(1))},
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayWithBar(MakeStage(c.trays, {A, B}));
        SetStocks(1, 0, 0, 0);
        EventLog log;
        Raises used(EventManager::OnActiveBooster1);
        // The drop comes right before the press, so its merge is still waiting when the booster
        // looks at the board.
        if (c.dropFirst) DragTo(1, 0, 0, 0);
        PressBooster(1);
        Seconds(1);
        EXPECT_EQ(BoosterData::Booster1Amount(), 1);
        EXPECT_EQ(used.count, 0);
        // Counts merges from either source, so a forced merge on top of the waiting one would give
        // 2 and fail.
        EXPECT_EQ(MergesOf(log, Kind(A)) + MergesOf(log, Kind(B)), c.merges);
    }
}

// Regroup hands the kinds back in ascending order, tray by tray and slot by slot. B A B | A B A
// becomes three of one kind in tray 0 and three of the other in tray 1, so both merge. With seats
// of one, three and two, three A and three B end up as A | A A B | B B, and no tray holds a
// triple.
TEST_F(BoosterLogicTest, RegroupSeatsKindsInSlotOrderAcrossTrays) {
    struct Case {
        const char* what;
        std::vector<TrayData> trays;
        int merges;
    };
    const Case cases[] = {
        {"two triples of mixed kinds both merge",
         {MakeTray(TrayType::Triple, {{B, A, B}}, Cell(0)),
          MakeTray(TrayType::Triple, {{A, B, A}}, Cell(1))},
         2},
        {"runs across tray borders merge nowhere",
         {MakeTray(TrayType::Single, {{A}}, Cell(0)),
          MakeTray(TrayType::Triple, {{B, A, B}}, Cell(1)),
          MakeTray(TrayType::Triple, {{A, B, E}}, Cell(2))},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayWithBar(MakeStage(c.trays, {A, B}));
        SetStocks(0, 1, 0, 0);
        // Sorting the kinds standing before the press gives the expected reading order afterwards,
        // and also proves that no skewer is lost or changed.
        std::vector<int> seated;
        for (size_t k = 0; k < c.trays.size(); ++k)
            for (int kind : SlotKinds(static_cast<int>(k)))
                if (kind >= 0) seated.push_back(kind);
        std::sort(seated.begin(), seated.end());
        EventLog log;
        PressBooster(2);
        // Stops just short of the half second, when the skewers are already reseated but no merge
        // may have run yet.
        Seconds(0.45f);
        std::vector<int> after;
        for (size_t k = 0; k < c.trays.size(); ++k)
            for (int kind : SlotKinds(static_cast<int>(k)))
                if (kind >= 0) after.push_back(kind);
        EXPECT_EQ(after, seated);
        EXPECT_EQ(log.Lines().size(), 0u) << "merges wait half a second and the tray's own wait";
        Seconds(1);
        EXPECT_EQ(MergesOf(log, Kind(A)) + MergesOf(log, Kind(B)), c.merges);
        EXPECT_EQ(BoosterData::Booster2Amount(), 0);
    }
}

// The player can neither see nor pick the skewers under a closed advert lid.
TEST_F(BoosterLogicTest, RegroupLeavesTheSkewersUnderAClosedLidAlone) {
    PlayWithBar(MakeStage({MakeTray(TrayType::Triple, {{B, A, B}}, Cell(0)),
                           MakeTray(TrayType::Triple, {{E, E, E}, {A, A, B}}, Cell(1), -1, true),
                           MakeTray(TrayType::Triple, {{A, E, E}}, Cell(2))},
                          {A, B}));
    SetStocks(0, 1, 0, 0);
    // The first release brings the lid tray's row forward, under the lid.
    const Vec3 at = SlotItem(2, 0)->GetTransform().Position();
    Press(at);
    Release(at);
    Seconds(0.5f);
    const std::vector<int> underLid = SlotKinds(1);
    // Confirms that the row really came forward under the lid. With empty slots there the
    // comparison below would prove nothing.
    ASSERT_GE(underLid[0], 0);
    EventLog log;
    PressBooster(2);
    Seconds(1.5f);
    EXPECT_EQ(SlotKinds(1), underLid);
    // Seats go by kind number, and min and max keep the expectation right whichever of the two
    // kinds has the lower one.
    EXPECT_EQ(SlotKinds(0),
              (std::vector<int>{std::min(Kind(A), Kind(B)), std::min(Kind(A), Kind(B)),
                                std::max(Kind(A), Kind(B))}));
    EXPECT_TRUE(log.Lines().empty());
}

// The slots are empty and the three A wait in the row behind, so there is nothing to reseat, yet
// the press costs one of the two in stock. This differs from the forced merge, which keeps its
// stock when it finds nothing.
TEST_F(BoosterLogicTest, RegroupIsSpentEvenWithNothingToSort) {
    PlayWithBar(MakeStage({MakeTray(TrayType::Triple, {{E, E, E}, {A, A, A}}, Cell(0))}, {A}));
    SetStocks(0, 2, 0, 0);
    PressBooster(2);
    Seconds(1);
    EXPECT_EQ(BoosterData::Booster2Amount(), 1);
}

// The clock is stopped from the moment of the press, the popup plays, and the full 100 seconds are
// back once it closes. The countdown then stays still until the player drags again.
TEST_F(BoosterLogicTest, TimeResetPutsTheClockBackToFullAndLeavesItStill) {
    StageDataSO stage = MakeStage({MakeTray(TrayType::Triple, {{A, A, E}}, Cell(0)),
                                   MakeTray(TrayType::Triple, {{A, B, B}}, Cell(1)),
                                   MakeTray(TrayType::Single, {{B}}, Cell(2))},
                                  {A, B});
    stage.Config.LimitData = {LimitType::Time, 100};
    PlayWithBar(std::move(stage));
    SetStocks(0, 0, 1, 0);
    // Dropping the skewer back where it came from is enough to start the countdown and leaves the
    // board unchanged.
    DragTo(2, 0, 2, 0);
    ASSERT_TRUE(Stage().IsTimerActive());
    Seconds(3.1f);
    // Kept from before the press, because the popup's label must open on this value before it
    // turns to the full time.
    const int left = Stage().GetCurrentTime();
    ASSERT_LT(left, 100);

    PressBooster(3);
    EXPECT_FALSE(Stage().IsTimerActive());
    ASSERT_EQ(PopupName(), "Booster3Effect(Clone)");
    engine::Text* timer = nullptr;
    for (engine::Text* text : Popup()->GetComponentsInChildren<engine::Text>())
        if (text->GetGameObject().Name() == "Timer") timer = text;
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetText(), GameplayUIManager::TimerText(left));
    Seconds(1.1f);
    EXPECT_EQ(timer->GetText(), "01:40") << "the label turns to the full time as it flashes";
    // About 2.4 seconds after the press the popup has closed itself; no button is pressed for it.
    Seconds(1.3f);
    EXPECT_EQ(PopupName(), "");
    EXPECT_EQ(Stage().GetCurrentTime(), 100);
    EXPECT_EQ(BoosterData::Booster3Amount(), 0);
    Seconds(3);
    EXPECT_EQ(Stage().GetCurrentTime(), 100) << "the clock waits for the next drag";
    DragTo(2, 0, 2, 0);
    EXPECT_TRUE(Stage().IsTimerActive());
}

// Without a level clock there is no time to put back, customers or not: the popup would show a
// time left over from an earlier level.
TEST_F(BoosterLogicTest, TimeResetIsNotSpentOnALevelWithoutAClock) {
    for (const bool customers : {false, true}) {
        SCOPED_TRACE(customers ? "with customers" : "without customers");
        StageDataSO stage = MakeStage({MakeTray(TrayType::Triple, {{A, A, E}}, Cell(0)),
                                       MakeTray(TrayType::Single, {{A}}, Cell(1))},
                                      {A});
        stage.Config.ShipperData.Active = customers;
        if (customers) stage.Config.ShipperData.ShipperDataDetails = {{1, 60}};
        PlayWithBar(std::move(stage));
        SetStocks(0, 0, 1, 0);
        PressBooster(3);
        Seconds(0.5f);
        EXPECT_EQ(PopupName(), "");
        EXPECT_EQ(BoosterData::Booster3Amount(), 1);
    }
}

// There are nine skewers of A, B and C and six D. Tapping tray 0 clears its own A B C together
// with the A B C in tray 1's slots and the A B C behind them, which makes three merges and leaves
// the six D.
TEST_F(BoosterLogicTest, TrayPickTogglesForFreeThenClearsThreeKindsWithThreeMerges) {
    PlayWithBar(MakeStage({MakeTray(TrayType::Triple, {{A, B, C}}, Cell(0)),
                           MakeTray(TrayType::Triple, {{A, B, C}, {A, B, C}}, Cell(1)),
                           MakeTray(TrayType::Triple, {{E, E, E}, {D, D, D}}, Cell(2)),
                           MakeTray(TrayType::Triple, {{D, D, D}}, Cell(0, 1))},
                          {A, B, C, D}));
    SetStocks(0, 0, 0, 1);
    PressBooster(4);
    EXPECT_TRUE(Drag().CheckTrayMode());
    EXPECT_TRUE(_bar.tutBooster4->ActiveSelf());
    PressBooster(4);
    EXPECT_FALSE(Drag().CheckTrayMode());
    EXPECT_FALSE(_bar.tutBooster4->ActiveSelf());
    EXPECT_EQ(BoosterData::Booster4Amount(), 1) << "arming and disarming is free";

    // Armed before the log and the counter exist, so that only what the tray taps cause is
    // recorded.
    PressBooster(4);
    EventLog log;
    Raises used(EventManager::OnActiveBooster4);
    // Tray 2 has a row waiting behind but nothing in its slots, so it is refused and nothing is
    // spent.
    TapTray(2);
    EXPECT_TRUE(Drag().CheckTrayMode()) << "a tray with empty slots leaves the pick armed";
    EXPECT_EQ(used.count, 0);
    TapTray(0);
    Seconds(1);
    EXPECT_FALSE(Drag().CheckTrayMode());
    EXPECT_FALSE(_bar.tutBooster4->ActiveSelf());
    EXPECT_EQ(log.Lines().size(), 6u) << log.Joined();
    for (int kind : {A, B, C}) EXPECT_EQ(MergesOf(log, Kind(kind)), 1);
    EXPECT_EQ(Stage().TotalItem(), 6) << "nine skewers consumed";
    EXPECT_EQ(BoosterData::Booster4Amount(), 0);
    EXPECT_EQ(used.count, 1);
    // Both of tray 1's rows were used up, so nothing is left to move into its slots.
    EXPECT_FALSE(Tray(1).IsAnyItemOnTray());
}

// With no stock a press opens the purchase for that very booster and leaves the board alone:
// nothing is logged and booster 4 does not arm its tray pick. The popup is closed before the next
// press, so each booster starts from a clear screen.
TEST_F(BoosterLogicTest, ABoosterWithNoStockOpensItsPurchaseInstead) {
    PlayWithBar(MakeStage({MakeTray(TrayType::Triple, {{A, A, A}}, Cell(0))}, {A}));
    SetStocks(0, 0, 0, 0);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EventLog log;
        PressBooster(n);
        Seconds(0.5f);
        ASSERT_EQ(PopupName(), "BoosterPurchase(Clone)");
        EXPECT_EQ(Popup()->GetComponent<BuyBoosterPopup>()->Record().name, Record(n).name);
        EXPECT_EQ(log.Lines().size(), 0u);
        EXPECT_FALSE(Drag().CheckTrayMode());
        PressButton("Close");
        Seconds(0.5f);
        EXPECT_EQ(PopupName(), "");
    }
}

// Boosters 1 to 3 have one each and booster 4 has none, so the paused state is checked against
// using a booster as well as against opening a purchase.
TEST_F(BoosterLogicTest, BoostersDoNothingOutsidePlay) {
    PlayWithBar(MakeStage({MakeTray(TrayType::Triple, {{A, A, A}}, Cell(0))}, {A}));
    SetStocks(1, 1, 1, 0);
    Stage().SetState(Configs::GameState::PAUSED);
    for (int n = 1; n <= 4; ++n) PressBooster(n);
    Seconds(1);
    EXPECT_EQ(PopupName(), "") << "not even the purchase of the empty one";
    EXPECT_FALSE(Drag().CheckTrayMode());
    EXPECT_EQ(BoosterStock(1) + BoosterStock(2) + BoosterStock(3), 3);
}

// Reads the game's own table instead of the fixture's, whose boosters are all open from the start.
// Each unlock level must be above the one before, starting above 0, so no two boosters unlock
// together. The reward type must also lead back to the same booster number, and the icon must
// exist as a sprite.
TEST_F(BoosterLogicTest, TheGameTableUnlocksOneBoosterAtATimeWithinTwentyLevels) {
    const BoosterDataSO* table = BoosterDataSO::Game();
    ASSERT_NE(table, nullptr);
    int previous = 0;
    for (int n = 1; n <= 4; ++n) {
        const BoosterDataConfig& record = table->Booster(n);
        SCOPED_TRACE(record.name);
        EXPECT_GT(record.levelActive, previous);
        EXPECT_LT(record.levelActive, 20);
        EXPECT_GT(record.price, 0);
        EXPECT_EQ(BoosterOfReward(record.boosterType), n);
        EXPECT_NE(engine::Sprite::Find(record.icon), nullptr);
        previous = record.levelActive;
    }
}

}  // namespace
