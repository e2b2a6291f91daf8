#include "stage_fixture.h"

using engine::Vec3;

namespace {

constexpr int A = 0, B = 1, C = 2, E = -1;
using Places = std::vector<std::pair<int, int>>;

class TrayQueriesTest : public StageTest {
  protected:
    void SetUp() override {
        // Tray 0 open: slots A B A, preview B A C, then C A C. Tray 1 locked by C: preview A C B,
        // then A B B. Tray 2 holds the C that opens the lock.
        _stage = MakeStage({MakeTray(TrayType::Triple, {{A, B, A}, {B, A, C}, {C, A, C}}, Cell(0)),
                            MakeTray(TrayType::Triple, {{A, C, B}, {A, B, B}}, Cell(1), C),
                            MakeTray(TrayType::Triple, {{C, E, E}}, Cell(2))},
                           {A, B, C});
        Play(_stage);
        Seconds(1);
    }
    StageDataSO _stage;
};

TEST_F(TrayQueriesTest, SimilarItemsListTheCurrentRowThenTheDeeperRows) {
    ItemController* a = SlotItem(0, 0);
    // On its own tray the skewer itself is left out.
    EXPECT_EQ(Tray(0).GetRowAndIndexSimilarItems(a, &Tray(0)), (Places{{0, 2}, {1, 1}, {2, 1}}));
    EXPECT_EQ(Tray(0).GetRowAndIndexSimilarItems(a, &Tray(2)),
              (Places{{0, 0}, {0, 2}, {1, 1}, {2, 1}}));
    // A locked tray reports its preview as row -1 and its data from row 1.
    EXPECT_EQ(Tray(1).GetRowAndIndexSimilarItems(a, &Tray(0)), (Places{{-1, 0}, {1, 0}}));
    EXPECT_EQ(Tray(1).GetRowAndIndexSimilarItems(SlotItem(0, 1), &Tray(0)),
              (Places{{-1, 2}, {1, 1}, {1, 2}}));
    EXPECT_EQ(Tray(0).GetFirstItemOnTray(), a);
    EXPECT_TRUE(Tray(1).IsAnySkewerOnDish());
    EXPECT_FALSE(Tray(1).IsAnyItemOnTray());
}

TEST_F(TrayQueriesTest, ForceMergeTakesSkewersOutOfTheRowsButNotOutOfTheLevel) {
    ItemController* slot = Tray(0).GetItemForceMerge(0, 2);
    EXPECT_EQ(slot, SlotItem(0, 2));
    ItemController* preview = Tray(0).GetItemForceMerge(1, 1);
    EXPECT_EQ(preview, Tray(0).GetItemOnDish()[1]);
    ItemController* deep = Tray(0).GetItemForceMerge(2, 1);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->ID(), Kind(A));
    EXPECT_EQ(deep->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(deep->IsSecret());
    ItemController* lockedPreview = Tray(1).GetItemForceMerge(-1, 0);
    EXPECT_EQ(lockedPreview, Tray(1).GetItemOnDish()[0]);

    // The taken places are gone from the tray's rows...
    EXPECT_EQ(Tray(0).Data().RowSkewerDatas[2].SkewerDatas[1].ID, -1);
    EXPECT_EQ(Tray(1).Data().RowSkewerDatas[0].SkewerDatas[0].ID, -1);
    EXPECT_EQ(Tray(0).GetRowAndIndexSimilarItems(SlotItem(0, 0), &Tray(0)), (Places{{0, 2}}));
    // ...while the level itself is untouched, and a replay has them back.
    EXPECT_EQ(Stage().StageData()->Config.TrayData[0].RowSkewerDatas[2].SkewerDatas[1].ID, A);
    Stage().SpawnStage();
    EXPECT_EQ(Tray(0).Data().RowSkewerDatas[2].SkewerDatas[1].ID, A);
    EXPECT_EQ(Stage().TotalItem(), 16);
}

TEST_F(TrayQueriesTest, KindWithoutAPictureGivesASkewerWithoutOne) {
    // The slots show kinds A, B and C, so one of them is the kind 2 the table lacks.
    int unpictured = 0;
    for (int tray : {0, 2})
        for (const ItemController* item : Tray(tray).GetItemOnTray(false)) {
            const bool pictured = item->ID() == 0 || item->ID() == 1;
            EXPECT_EQ(item->BodyRender()->GetSprite() != nullptr, pictured) << item->ID();
            unpictured += pictured ? 0 : 1;
        }
    EXPECT_GT(unpictured, 0);
}

TEST_F(TrayQueriesTest, AnOlderTimedUnlockDoesNotUndoANewerLock) {
    ItemController* item = SlotItem(0, 0);
    item->DisableDrag(0.2f);
    item->SetBlockDrag(true);  // as a merge does
    Seconds(0.3f);
    EXPECT_TRUE(item->BlockDrag());
    item->DisableDrag(0.1f);
    item->DisableDrag(0.4f);
    Seconds(0.2f);
    EXPECT_TRUE(item->BlockDrag());
    Seconds(0.3f);
    EXPECT_FALSE(item->BlockDrag());
}

}  // namespace
