#include <fmt/format.h>

#include <set>

#include "../board/stage_fixture.h"
#include "game/stage/ItemShipperUI.h"
#include "platform/ui/Text.h"

using engine::Vec3;

namespace {

constexpr int A = 0, B = 1, E = -1;
// "stop", "get off", then the bubble's 0.25 s.
constexpr float ARRIVAL = 0.6f + 0.8f + 0.25f;

ShipperData Customers(int percent, std::vector<ShipperDataDetail> details) {
    return {true, percent, std::move(details)};
}

// A A _ | A B B | A A B | A: moving the second tray's A to the first merges A; the third
// tray's B to the second merges B; the single's A to the third merges the last A.
StageDataSO ThreeMergeStage(ShipperData customers, float seconds = 0) {
    StageDataSO stage = MakeStage({MakeTray(TrayType::Triple, {{A, A, E}}, Cell(0)),
                                   MakeTray(TrayType::Triple, {{A, B, B}}, Cell(1)),
                                   MakeTray(TrayType::Triple, {{A, A, B}}, Cell(2)),
                                   MakeTray(TrayType::Single, {{A}}, Cell(1, 1))},
                                  {A, B});
    stage.Config.ShipperData = std::move(customers);
    if (seconds > 0) stage.Config.LimitData = {LimitType::Time, seconds};
    return stage;
}

// Counts raises of one plain event channel while alive.
struct Raises {
    explicit Raises(Signal<>& signal) : _signal(signal) {
        _signal.Add({this, "count", [this] { ++count; }});
    }
    ~Raises() { _signal.Remove({this, "count"}); }
    Signal<>& _signal;
    int count = 0;
};

class ShipperTest : public StageTest {
  protected:
    ShipperManager& Shippers() { return *ShipperManager::Instance(); }
    ShipperController* Shipper() { return Shippers().CurrentShipper(); }
    std::vector<ItemShipperUI*> Slots(ShipperController* shipper) {
        return shipper->GetGameObject().GetComponentsInChildren<ItemShipperUI>();
    }
    // The first tray's A merges (the second tray's A goes over).
    void MergeA() { DragTo(SlotItem(1, 0), SlotPoint(0), 0.6f); }
    // B from the third tray joins the second tray's B B.
    void MergeB() { DragTo(SlotItem(2, 2), SlotPoint(1), 0.6f); }
    Vec3 SlotPoint(int tray) { return Tray(tray).GetTransform().Position() + Vec3{0, kSlotY, 0}; }
    std::string CountDown(ShipperController* shipper) {
        for (auto* text : shipper->GetGameObject().GetComponentsInChildren<engine::Text>())
            if (text->GetGameObject().Name() == "CountDownText") return text->GetText();
        return "<none>";
    }
};

TEST(ShipperThreshold, ShareOfTheSkewersRoundedHalfToEven) {
    struct Case {
        int total, percent, threshold;
    };
    // 7.5 goes up to 8, 4.5 down to 4, 2.5 down to 2.
    const std::vector<Case> cases{{30, 50, 15}, {30, 25, 8},  {30, 15, 4}, {30, 0, 0},
                                  {10, 25, 2},  {45, 30, 14}, {9, 100, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(ShipperManager::Threshold(c.total, c.percent), c.threshold)
            << c.total << " at " << c.percent << " %";
}

TEST_F(ShipperTest, MergesCountedInSkewersBringTheCustomerAtTheThreshold) {
    // 30 skewers: at 50 % the fifth merge brings one, at 25 % the third, at 0 % the first.
    for (const auto& [percent, merges] :
         std::vector<std::pair<int, int>>{{50, 5}, {25, 3}, {0, 1}}) {
        SCOPED_TRACE(percent);
        Play(ThreeMergeStage(Customers(percent, {{1, 30, ItemShipperOption::Random}})));
        Stage().SetTotalItemRaw(30);
        for (int m = 1; m < merges; ++m) Shippers().OnMerge();
        EXPECT_EQ(Shipper(), nullptr);
        Shippers().OnMerge();
        EXPECT_NE(Shipper(), nullptr);
        EXPECT_EQ(Shippers().ItemMergedAmount(), 0);
        // While it waits, merges do not count toward the next one.
        Shippers().OnMerge();
        EXPECT_EQ(Shippers().ItemMergedAmount(), 0);
    }
}

TEST_F(ShipperTest, TheMergeThatBringsTheOrderDoesNotTickIt) {
    Play(ThreeMergeStage(Customers(0, {{2, 30, ItemShipperOption::Random}})));
    MergeA();
    ShipperController* shipper = Shipper();
    ASSERT_NE(shipper, nullptr);
    std::vector<int> kinds;
    for (ItemShipperUI* slot : Slots(shipper)) {
        kinds.push_back(slot->ItemId());
        EXPECT_FALSE(slot->IsComplete());
    }
    EXPECT_EQ(std::set<int>(kinds.begin(), kinds.end()), (std::set<int>{Kind(A), Kind(B)}));
    MergeB();
    for (ItemShipperUI* slot : Slots(shipper))
        EXPECT_EQ(slot->IsComplete(), slot->ItemId() == Kind(B));
    EXPECT_EQ(shipper->TotalItem(), 1);
}

TEST_F(ShipperTest, TwoEntriesOfOneKindAreTickedByOneMergeAndTheCustomerLeaves) {
    // After A merges, only B stands... and A: the first layer holds B (tray 1) and A, B
    // (tray 2) and A (single); a first-layer order of two can name one kind twice. Play until
    // a draw does.
    ShipperController* shipper = nullptr;
    for (int attempt = 0; attempt < 40 && !shipper; ++attempt) {
        engine::Rng().Seed(static_cast<uint32_t>(attempt));
        Play(ThreeMergeStage(Customers(0, {{2, 30, ItemShipperOption::FirstLayer}})));
        MergeA();
        ShipperController* s = Shipper();
        ASSERT_NE(s, nullptr);
        const auto slots = Slots(s);
        ASSERT_EQ(slots.size(), 2u);
        if (slots[0]->ItemId() == Kind(B) && slots[1]->ItemId() == Kind(B)) shipper = s;
    }
    ASSERT_NE(shipper, nullptr) << "no draw named B twice";
    Raises completes(EventManager::OnShipperComplete);
    Seconds(ARRIVAL);
    MergeB();
    for (ItemShipperUI* slot : Slots(shipper)) EXPECT_TRUE(slot->IsComplete());
    EXPECT_EQ(completes.count, 1);
    EXPECT_EQ(Shipper(), nullptr);
    EXPECT_FALSE(Shippers().IsShipperWaiting());
    engine::Ref<ShipperController> leaving(shipper);
    Seconds(1 + 0.25f + 5 + 0.2f);
    EXPECT_FALSE(leaving) << "the customer drives off and is gone";
}

TEST_F(ShipperTest, CountdownHoldsUnderPopupsAndPausesAndGoesOnFromTheSameValue) {
    Play(ThreeMergeStage(Customers(0, {{1, 20, ItemShipperOption::Random}})));
    MergeA();
    ShipperController* shipper = Shipper();
    ASSERT_NE(shipper, nullptr);
    Seconds(ARRIVAL + 0.1f);
    EXPECT_TRUE(shipper->IsCountingDown());
    EXPECT_EQ(CountDown(shipper), "00:20");
    Seconds(2);
    EXPECT_EQ(shipper->AliveTime(), 18);

    UIManager::Instance()->ShowPopup("Popup/ChangeLevel");
    Seconds(3);
    EXPECT_EQ(shipper->AliveTime(), 18);
    UIManager::Instance()->HidePopup();
    Seconds(1.1f);
    EXPECT_EQ(shipper->AliveTime(), 17);

    Stage().SetPauseCountdown(true);
    Seconds(3);
    EXPECT_EQ(shipper->AliveTime(), 17);
    Stage().SetPauseCountdown(false);
    Seconds(1.1f);
    EXPECT_EQ(shipper->AliveTime(), 16);
    EXPECT_EQ(CountDown(shipper), "00:16");
}

TEST_F(ShipperTest, AnOrderRunningOutLosesAtOnceWithoutTheExtraTimeOffer) {
    Play(ThreeMergeStage(Customers(0, {{1, 3, ItemShipperOption::Random}}), 120));
    MergeA();
    ShipperController* shipper = Shipper();
    ASSERT_NE(shipper, nullptr);
    Seconds(ARRIVAL + 3.2f);
    EXPECT_EQ(Stage().State(), Configs::GameState::OVER);
    EXPECT_EQ(PopupName(), "Lose(Clone)");
    EXPECT_EQ(shipper->FigureAnimation(), "angry");
    // The customer stays on screen after the loss; a replay clears it.
    engine::Ref<ShipperController> stays(shipper);
    Seconds(1);
    EXPECT_TRUE(stays);
    PressButton("Restart");
    Frames(2);
    EXPECT_TRUE(ShipperManager::Instance()->CurrentShipper() == nullptr);
    EXPECT_TRUE(engine::Engine::Current().FindObjectsOfType<ShipperController>().empty());
}

TEST_F(ShipperTest, ATimeBoosterResetStopsTheClockUntilTheNextPickUp) {
    Play(ThreeMergeStage(Customers(0, {{1, 20, ItemShipperOption::Random}})));
    MergeA();
    ShipperController* shipper = Shipper();
    Seconds(ARRIVAL + 3.1f);
    EXPECT_EQ(shipper->AliveTime(), 17);
    Shippers().StopCountDown();
    EXPECT_EQ(shipper->AliveTime(), 20);
    Seconds(2);
    EXPECT_EQ(shipper->AliveTime(), 20);
    // Picking a skewer up and putting it back starts it again.
    const Vec3 at = SlotItem(2, 2)->GetTransform().Position();
    Press(at);
    Release(at);
    Seconds(1.1f);
    EXPECT_EQ(shipper->AliveTime(), 19);
}

TEST_F(ShipperTest, AWinSendsTheCustomerOff) {
    // 67 % of 9 skewers is 6: the second merge brings a customer for the last kind.
    Play(ThreeMergeStage(Customers(67, {{1, 60, ItemShipperOption::Random}})));
    MergeA();
    MergeB();
    ShipperController* shipper = Shipper();
    ASSERT_NE(shipper, nullptr);
    engine::Ref<ShipperController> leaving(shipper);
    DragTo(SlotItem(3, 0), SlotPoint(2), 0.6f);
    EXPECT_EQ(Stage().State(), Configs::GameState::OVER);
    EXPECT_EQ(Shipper(), nullptr);
    Seconds(5.5f);
    EXPECT_FALSE(leaving);
}

}  // namespace
