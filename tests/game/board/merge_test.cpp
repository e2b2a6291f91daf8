/*
 * Plays small hand-built boards and drags skewers through the pointer to check when a tray merges,
 * how the merged skewers travel to the dish, where a drop lands and in what order the events of a
 * win are raised. DragTo carries out the moves; its settle time decides whether the checks see the
 * board during the merge wait or after it. Boards are written with level ids, so expected kinds go
 * through Kind, which follows the shuffle of that play.
 */
#include <algorithm>

#include "stage_fixture.h"

using engine::Vec3;

namespace {

constexpr int A = 0, B = 1, C = 2, E = -1;

class MergeTest : public StageTest {
  protected:
    Vec3 SlotPosition(int tray, int slot) {
        return Tray(tray).SkewerTrayPoints().at(slot)->GetTransform().Position();
    }
};

TEST_F(MergeTest, ThirdEqualSkewerMergesOnlyOnAFullOneKindTripleTray) {
    struct Case {
        const char* name;
        TrayType type;
        std::vector<int> target;
        bool merges;
    };
    const Case cases[] = {
        {"two of the kind", TrayType::Triple, {A, A, E}, true},
        {"gap between two", TrayType::Triple, {A, E, A}, true},
        {"two of another kind", TrayType::Triple, {B, B, E}, false},
        {"double tray", TrayType::Double, {A, E}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(MakeStage({MakeTray(TrayType::Triple, {{A, E, E}}, Cell(0)),
                        MakeTray(c.type, {c.target}, Cell(1))},
                       {A, B}));
        Seconds(1);
        // A new log for each case, so MERGE lines of an earlier case are not counted.
        EventLog log;
        ItemController* dropped = SlotItem(0, 0);
        // No settle time: the next two checks see the completed row before the merge wait of a
        // quarter second ends.
        DragTo(dropped, Tray(1).GetTransform().Position() + Vec3{0, kSlotY, 0}, 0);
        EXPECT_EQ(dropped->GetGameObject().GetComponentInParent<TrayController>(), &Tray(1));
        EXPECT_EQ(Tray(1).IsMergeAvailable(), c.merges);
        // 0.3 s is 18 frames, a little more than the 15 of the merge wait.
        Seconds(0.3f);
        const auto merges =
            std::count(log.Lines().begin(), log.Lines().end(), fmt::format("MERGE {}", Kind(A)));
        EXPECT_EQ(merges, c.merges ? 1 : 0) << log.Joined();
        // The target tray has one row, so a merge leaves it empty, while without a merge the
        // skewers stay there.
        EXPECT_EQ(Tray(1).IsAnyItemOnTray(), !c.merges);
    }
}

TEST_F(MergeTest, MergeWaitsAQuarterSecondThenFliesToTheDish) {
    Play(MakeStage({MakeTray(TrayType::Triple, {{A, E, E}}, Cell(0)),
                    MakeTray(TrayType::Triple, {{A, A, E}, {B, B, B}}, Cell(1))},
                   {A, B}));
    Seconds(1);
    DragTo(SlotItem(0, 0), SlotPosition(1, 2), 0);
    const auto merging = Tray(1).GetItemOnTray(true);
    // Ref is kept instead of raw pointers because the skewers are destroyed before the test ends,
    // and a Ref to a destroyed one then tests false.
    std::vector<engine::Ref<ItemController>> refs(merging.begin(), merging.end());
    for (auto& item : refs) {
        EXPECT_TRUE(item->BlockDrag());
        EXPECT_FALSE(item->IsMerged());
    }
    // No second merge can start while the first waits.
    Press(refs[0]->GetTransform().Position());
    EXPECT_FALSE(Drag().IsDrag());
    Release(refs[0]->GetTransform().Position());

    // The press and release above already used two frames, so these 15 end just past the wait.
    Seconds(0.25f);
    for (size_t a = 0; a < refs.size(); ++a) {
        ASSERT_TRUE(refs[a]);
        EXPECT_TRUE(refs[a]->IsMerged());
        EXPECT_FALSE(refs[a]->Collider()->Enabled());  // a flying skewer catches no touch
        EXPECT_EQ(refs[a]->GetTransform().Parent(), nullptr);
        EXPECT_EQ(refs[a]->BodyRender()->SortingOrder(), static_cast<int>(a) + 1);
    }
    // The next row is already coming forward while the skewers fly.
    EXPECT_EQ(Tray(1).CurrentRow(), 1);
    EXPECT_EQ(SlotKinds(1), (std::vector<int>{Kind(B), Kind(B), Kind(B)}));

    Seconds(0.5f);
    for (size_t a = 0; a < refs.size(); ++a) {
        const Vec3 at = refs[a]->GetTransform().Position();
        // Each skewer has its own offset from the merge point, taken in slot order.
        const Vec3 want = _mergePoint + Configs::MERGE_POINTS[a];
        EXPECT_NEAR(at.x, want.x, 1e-3f);
        EXPECT_NEAR(at.y, want.y, 1e-3f);
        ASSERT_NE(refs[a]->GetTransform().Parent(), nullptr);
        EXPECT_NE(refs[a]->GetTransform().Parent()->Owner().GetComponent<DishMergeController>(),
                  nullptr);
    }
    Seconds(0.7f);
    for (auto& item : refs) EXPECT_FALSE(item);  // gone with the dish
}

TEST_F(MergeTest, LastMergeWinsBeforeMergeAnyItem) {
    Play(MakeStage({MakeTray(TrayType::Triple, {{A, A, E}}, Cell(0)),
                    MakeTray(TrayType::Triple, {{B, B, E}}, Cell(1)),
                    MakeTray(TrayType::Triple, {{C, C, E}}, Cell(2)),
                    MakeTray(TrayType::Triple, {{A, B, C}}, Cell(1, 1))},
                   {A, B, C}));
    Seconds(1);
    DragTo(3, 0, 0);
    DragTo(3, 1, 1);
    // Nine skewers to begin with, less three for each of the two merges; the default settle of 0.6
    // s lets both finish.
    EXPECT_EQ(Stage().TotalItem(), 3);
    EXPECT_EQ(Stage().State(), Configs::GameState::PLAYING);
    EventLog log;  // subscribed after the stage manager, so it hears MERGE after the win
    DragTo(3, 2, 2);
    EXPECT_EQ(log.Joined(), fmt::format("STATE 2, WIN, MERGE {}, MERGE_ANY_ITEM", Kind(C)));
    EXPECT_EQ(Stage().TotalItem(), 0);
    EXPECT_EQ(Stage().RemainingOf(Kind(C)), 0);
}

TEST_F(MergeTest, DropPicksTheNearestFreeSlotAndTheLowerIndexOnATie) {
    Play(MakeStage({MakeTray(TrayType::Triple, {{A, B, C}}, Cell(0)),
                    MakeTray(TrayType::Triple, {{E, E, E}}, Cell(1)),
                    MakeTray(TrayType::Triple, {{A, B, C}}, Cell(2))},
                   {A, B, C}));
    Seconds(1);
    const Vec3 s0 = SlotPosition(1, 0), s1 = SlotPosition(1, 1), s2 = SlotPosition(1, 2);
    struct Case {
        Vec3 at;
        int slot;
    };
    // Points halfway between slots 0 and 1 and between 1 and 2 are ties; the last lies 0.1 beyond
    // slot 2.
    const Case cases[] = {{(s0 + s1) * 0.5f, 0}, {(s1 + s2) * 0.5f, 1}, {s2 + Vec3{0.1f, 0, 0}, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(Tray(1).GetNearestTrayPointEmpty(c.at, nullptr),
                  Tray(1).SkewerTrayPoints()[c.slot]);
    }
    // Through the pointer: a skewer let go nearer slot 0 than slot 1 takes slot 0. (An exact
    // tie cannot be aimed through screen pixels.)
    ItemController* item = SlotItem(0, 0);
    DragTo(item, Lerp(s0, s1, 0.45f));
    EXPECT_EQ(SlotItem(1, 0), item);
    // Its own slot counts as free, a taken one does not.
    EXPECT_EQ(Tray(1).GetNearestTrayPointEmpty(s0, item), Tray(1).SkewerTrayPoints()[0]);
    EXPECT_EQ(Tray(1).GetNearestTrayPointEmpty(s0, nullptr), Tray(1).SkewerTrayPoints()[1]);
}

TEST_F(MergeTest, FullTrayOfMixedKindsSendsTheSkewerBack) {
    Play(MakeStage({MakeTray(TrayType::Triple, {{A, E, E}}, Cell(0)),
                    MakeTray(TrayType::Triple, {{A, B, C}}, Cell(1))},
                   {A, B, C}));
    Seconds(1);
    ItemController* item = SlotItem(0, 0);
    EXPECT_FALSE(Tray(1).DropSkewer(item, SlotPosition(1, 1)));
    // The wait covers the whole shake and 0.3 s more, so the skewer has had time to return to its
    // slot.
    DragTo(item, SlotPosition(1, 1), TrayController::SHAKE_TIME + 0.3f);
    EXPECT_EQ(SlotItem(0, 0), item);
    const Vec3 local = item->GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, 0, 1e-4f);
    EXPECT_NEAR(local.y, 0, 1e-4f);
    // The direct DropSkewer call and the refused drag together leave the count at one step.
    EXPECT_EQ(Stage().StepCount(), 1);
}

}  // namespace
