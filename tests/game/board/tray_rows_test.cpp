#include "stage_fixture.h"

using engine::Vec3;

namespace {

constexpr int A = 0, B = 1, C = 2, D = 3, E = -1;

class TrayRowsTest : public StageTest {};

TEST_F(TrayRowsTest, DishStackHintsAtRowsAndEmptyRowsAreSkipped) {
    // Tray 0 holds [A A B], [B B A], [empty], [C C C]; trays 1 and 2 take the moves.
    Play(MakeStage(
        {MakeTray(TrayType::Triple, {{A, A, B}, {B, B, A}, {E, E, E}, {C, C, C}}, Cell(0)),
         MakeTray(TrayType::Triple, {{A, E, E}}, Cell(1)),
         MakeTray(TrayType::Triple, {{B, E, E}}, Cell(2))},
        {A, B, C}));
    EXPECT_EQ(Tray(0).CurrentTotalDish(), 2);
    EXPECT_EQ(Tray(1).CurrentTotalDish(), 0);
    const auto preview = Tray(0).GetItemOnDish();
    ASSERT_EQ(preview.size(), 3u);
    EXPECT_EQ(preview[0]->ID(), Kind(B));
    EXPECT_TRUE(preview[0]->BlockDrag());
    Seconds(1);

    DragTo(0, 0, 1);
    DragTo(0, 1, 1);  // A A A on tray 1 merges
    DragTo(0, 2, 2);  // the last skewer off tray 0: its next row comes forward at the release
    EXPECT_EQ(Tray(0).CurrentRow(), 1);
    EXPECT_EQ(SlotKinds(0), (std::vector<int>{Kind(B), Kind(B), Kind(A)}));
    EXPECT_EQ(Tray(0).CurrentTotalDish(), 1);
    Seconds(1);

    DragTo(0, 0, 2);  // B B B merges on tray 2
    DragTo(0, 1, 2);
    DragTo(0, 2, 1);  // the empty third row is skipped
    EXPECT_EQ(Tray(0).CurrentRow(), 3);
    EXPECT_EQ(SlotKinds(0), (std::vector<int>{Kind(C), Kind(C), Kind(C)}));
    EXPECT_EQ(Tray(0).CurrentTotalDish(), 0);

    // The row of three alike waits for a drop: lifting one and putting it back merges it.
    const std::string merge = fmt::format("MERGE {}", Kind(C));
    EventLog log;
    Seconds(1);
    EXPECT_EQ(SlotKinds(0), (std::vector<int>{Kind(C), Kind(C), Kind(C)}));
    EXPECT_EQ(log.Joined().find(merge), std::string::npos) << log.Joined();
    DragTo(0, 1, 0);
    EXPECT_FALSE(Tray(0).IsAnyItemOnTray());
    EXPECT_NE(log.Joined().find(merge), std::string::npos) << log.Joined();
}

TEST_F(TrayRowsTest, CoveredSkewerShowsItsCoverOnlyOnThePreview) {
    TrayData tray = MakeTray(TrayType::Triple, {{A, E, E}, {B, E, E}}, Cell(0));
    tray.RowSkewerDatas[1].SkewerDatas[0].IsSecret = true;
    Play(MakeStage({tray, MakeTray(TrayType::Triple, {{A, A, E}, {B, B, E}}, Cell(1))}, {A, B}));
    Seconds(1);
    ItemController* covered = Tray(0).GetItemOnDish()[0];
    ASSERT_NE(covered, nullptr);
    EXPECT_TRUE(covered->IsSecret());
    DragTo(0, 0, 1, 0);
    EXPECT_EQ(SlotItem(0, 0), covered);
    EXPECT_FALSE(covered->IsSecret());
    EXPECT_TRUE(covered->BlockDrag());  // still moving into its slot
}

TEST_F(TrayRowsTest, SkewerLockOpensOnTheFirstMergeOfItsKind) {
    // Tray 0 is locked by D with three rows; tray 1 merges C first, then D.
    Play(MakeStage({MakeTray(TrayType::Triple, {{A, A, A}, {B, B, B}, {C, E, E}}, Cell(0), D),
                    MakeTray(TrayType::Triple, {{C, C, E}, {D, D, E}}, Cell(1)),
                    MakeTray(TrayType::Triple, {{C, D, E}}, Cell(2)),
                    MakeTray(TrayType::Triple, {{C, E, E}, {C, C, E}}, Cell(0, 1))},
                   {A, B, C, D}));
    TrayController& locked = Tray(0);
    EXPECT_EQ(locked.CurrentTotalDish(), 3);
    EXPECT_EQ(locked.CurrentRow(), -1);
    EXPECT_EQ(locked.BlockSkewerId(), Kind(D));
    EXPECT_FALSE(locked.Col()->Enabled());
    EXPECT_FALSE(locked.IsAnyItemOnTray());
    ASSERT_NE(locked.GetItemOnDish()[0], nullptr);
    EXPECT_EQ(locked.GetItemOnDish()[0]->ID(), Kind(A));
    Seconds(1);

    DragTo(2, 0, 1);  // C C C merges on tray 1: the lock waits for D
    EXPECT_EQ(locked.CurrentRow(), -1);
    EXPECT_FALSE(locked.Col()->Enabled());
    Seconds(1);
    DragTo(2, 1, 1);  // tray 1 now holds D, D came forward, this D merges
    EXPECT_EQ(locked.CurrentRow(), 0);
    EXPECT_TRUE(locked.Col()->Enabled());
    EXPECT_EQ(locked.BlockSkewerId(), -1);
    EXPECT_EQ(SlotKinds(0), (std::vector<int>{Kind(A), Kind(A), Kind(A)}));
    EXPECT_EQ(locked.GetItemOnDish()[0]->ID(), Kind(B));
    EXPECT_EQ(EventManager::OnMerge.Count(), 1u);  // only the stage manager listens now
}

TEST_F(TrayRowsTest, AdvertLidHidesRowZeroAndOpensOnATap) {
    Play(MakeStage({MakeTray(TrayType::Triple, {{E, E, E}, {A, A, A}}, Cell(0), -1, true),
                    MakeTray(TrayType::Triple, {{B, B, E}, {B, E, E}}, Cell(1))},
                   {A, B}));
    TrayController& ads = Tray(0);
    EXPECT_TRUE(ads.IsBlockAds());
    EXPECT_EQ(ads.CurrentTotalDish(), 0);
    EXPECT_FALSE(ads.IsAnyItemOnTray());
    EXPECT_EQ(Stage().TotalItem(), 6);
    Seconds(1);

    // A drop on the closed tray sends the skewer back.
    ItemController* moved = SlotItem(1, 0);
    DragTo(moved, ads.GetTransform().Position() + Vec3{0, kSlotY, 0});
    EXPECT_EQ(SlotItem(1, 0), moved);
    // The release brought its next row forward under the lid; it cannot be picked up yet.
    EXPECT_EQ(ads.CurrentRow(), 1);
    ItemController* hidden = SlotItem(0, 0);
    ASSERT_NE(hidden, nullptr);
    Press(hidden->GetTransform().Position());
    EXPECT_FALSE(Drag().IsDrag());
    Release(hidden->GetTransform().Position());
    // That tap offered the advert, which is always watched here.
    EXPECT_FALSE(ads.IsBlockAds());
    Seconds(0.6f);
    DragTo(hidden, Tray(1).GetTransform().Position() + Vec3{0, kSlotY, 0});
    EXPECT_EQ(SlotItem(1, 2), hidden);
}

}  // namespace
