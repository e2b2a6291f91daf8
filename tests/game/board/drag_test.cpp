#include "game/progression/BoosterData.h"
#include "stage_fixture.h"

using engine::Vec3;

namespace {

constexpr int A = 0, B = 1, E = -1;

class DragTest : public StageTest {
  protected:
    void SetUp() override {
        Play(MakeStage({MakeTray(TrayType::Triple, {{A, B, E}, {B, A, E}}, Cell(0)),
                        MakeTray(TrayType::Triple, {{E, E, E}}, Cell(1))},
                       {A, B}));
        Seconds(1);
    }
    Vec3 At(const ItemController* item) { return item->GetTransform().Position(); }
};

// Counts the release signals while alive.
struct DropCount {
    DropCount() {
        GameSignal::Item::OnDropAnyItem.Add({this, "drop", [this] { ++count; }});
    }
    ~DropCount() { GameSignal::Item::OnDropAnyItem.Remove({this, "drop"}); }
    int count = 0;
};

TEST_F(DragTest, PreviewArrivingAndMergingSkewersCannotBePickedUp) {
    ItemController* preview = Tray(0).GetItemOnDish()[0];
    ItemController* arriving = SlotItem(0, 0);
    arriving->DisableDrag(0.5f);
    ItemController* merging = SlotItem(0, 1);
    merging->SetIsMerged(true);
    for (ItemController* item : {preview, arriving, merging}) {
        Press(At(item));
        EXPECT_FALSE(Drag().IsDrag())
            << item->GetGameObject().GetTransform().Parent()->Owner().Name();
        Release(At(item));
    }
    Seconds(0.5f);
    Press(At(arriving));
    EXPECT_EQ(Drag().DragItem(), arriving);
}

TEST_F(DragTest, ReleaseFarFromEveryTraySendsTheSkewerBackAndStillCounts) {
    DropCount drops;
    ItemController* item = SlotItem(0, 0);
    DragTo(item, {0, 4.5f, 0}, 0);
    EXPECT_EQ(drops.count, 1);
    EXPECT_EQ(Stage().StepCount(), 1);
    EXPECT_EQ(SlotItem(0, 0), item);
    EXPECT_TRUE(item->BlockDrag());
    Seconds(0.3f);
    EXPECT_FALSE(item->BlockDrag());
    EXPECT_NEAR(item->GetTransform().LocalPosition().y, 0, 1e-4f);
    EXPECT_EQ(item->BodyRender()->SortingOrder(), 1);
}

TEST_F(DragTest, SkewerKeepsItsOffsetFromTheFingerAndFollowsSmoothly) {
    ItemController* item = SlotItem(0, 0);
    const Vec3 start = At(item);
    const Vec3 grip = start + Vec3{0.15f, 0.5f, 0};
    Press(grip);
    ASSERT_EQ(Drag().DragItem(), item);
    EXPECT_EQ(item->BodyRender()->SortingOrder(), 2);

    // At 60 frames a second the skewer covers a twelfth of the way each frame.
    MoveTo(grip + Vec3{1.2f, 0, 0});
    EXPECT_NEAR(At(item).x, start.x + 1.2f / 12, 1e-3f);
    MoveTo(grip + Vec3{1.2f, 0, 0});
    EXPECT_NEAR(At(item).x, start.x + 1.2f / 12 + (1.2f - 1.2f / 12) / 12, 1e-3f);

    // A long frame gets there at once.
    engine::Input::InjectPointerMove(Screen(grip + Vec3{2, -1, 0}));
    _engine.Step(0.2f);
    EXPECT_NEAR(At(item).x, start.x + 2, 1e-3f);
    EXPECT_NEAR(At(item).y, start.y - 1, 1e-3f);
    for (int i = 0; i < 100; ++i) MoveTo(grip + Vec3{0.6f, 0.3f, 0});
    EXPECT_NEAR(At(item).x, start.x + 0.6f, 1e-3f);
    EXPECT_NEAR(At(item).y, start.y + 0.3f, 1e-3f);
}

TEST_F(DragTest, QuickFlickLandsWhereTheFingerSentTheSkewer) {
    // A 50 ms flick from tray 0 to the far slot of tray 1: the drawn skewer is still over
    // tray 0 when the finger lets go.
    ItemController* item = SlotItem(0, 0);
    const Vec3 start = At(item);
    const Vec3 aim = Tray(1).SkewerTrayPoints()[2]->GetTransform().Position();
    Press(start);
    for (int i = 1; i <= 3; ++i) MoveTo(Lerp(start, aim, i / 3.f));
    Release(aim);
    EXPECT_GT(Vec3::Distance(At(item), aim), 0.5f) << "the skewer jumped instead of flying";
    Seconds(0.4f);
    EXPECT_EQ(SlotItem(1, 2), item);
    EXPECT_NEAR(Vec3::Distance(At(item), aim), 0, 1e-3f);
}

TEST_F(DragTest, BlockTouchDropsTheDragAndIgnoresNewTouches) {
    DropCount drops;
    ItemController* item = SlotItem(0, 0);
    Press(At(item));
    MoveTo(At(item) + Vec3{0.5f, 0.5f, 0});
    ASSERT_TRUE(Drag().IsDrag());
    Drag().SetBlockTouch(true);
    Frames(1);
    EXPECT_FALSE(Drag().IsDrag());
    EXPECT_EQ(drops.count, 1);
    Seconds(0.5f);
    Press(At(SlotItem(0, 1)));
    EXPECT_FALSE(Drag().IsDrag());
    Drag().SetBlockTouch(false);
}

// Play stopped under the finger (a tutorial's pause): the skewer goes home at once, and the lift
// and the tap made meanwhile elsewhere never drop it there.
TEST_F(DragTest, ASkewerHeldWhenPlayStopsGoesHomeAndNoTapDuringTheHoldDropsIt) {
    DropCount drops;
    ItemController* item = SlotItem(0, 0);
    Press(At(item));
    MoveTo(At(item) + Vec3{0.5f, 0.5f, 0});
    Stage().SetState(Configs::GameState::PAUSED);
    Frames(1);
    EXPECT_FALSE(Drag().IsDrag());
    const Vec3 otherTray = Tray(1).GetTransform().Position() + Vec3{0, kSlotY, 0};
    Release(otherTray);
    Press(otherTray);
    Release(otherTray);
    Stage().SetState(Configs::GameState::PLAYING);
    Seconds(0.5f);
    EXPECT_EQ(SlotItem(0, 0), item);
    EXPECT_EQ(SlotKinds(1), (std::vector<int>{E, E, E}));
    EXPECT_EQ(drops.count, 0);
    EXPECT_EQ(Stage().StepCount(), 0);
    EXPECT_NEAR(item->GetTransform().LocalPosition().x, 0, 1e-4f);
    EXPECT_NEAR(item->GetTransform().LocalScale().x, 1, 1e-4f);
}

TEST_F(DragTest, IdleHintFiresOnceAfterFiveSecondsAndAPickUpRestartsIt) {
    // SetUp already waited a second.
    Seconds(3.9f);
    EXPECT_FALSE(Drag().IsHintActive());
    Seconds(0.2f);
    EXPECT_TRUE(Drag().IsHintActive());
    const float stopped = Drag().HintTimer();
    Seconds(2);
    EXPECT_EQ(Drag().HintTimer(), stopped);

    Press(At(SlotItem(0, 0)));
    EXPECT_FALSE(Drag().IsHintActive());
    EXPECT_LT(Drag().HintTimer(), 0.1f);
    Release(At(SlotItem(0, 0)));
    // Time off play does not count.
    Stage().SetState(Configs::GameState::PAUSED);
    Seconds(6);
    EXPECT_FALSE(Drag().IsHintActive());
    Stage().SetState(Configs::GameState::PLAYING);
    Seconds(5.1f);
    EXPECT_TRUE(Drag().IsHintActive());
}

TEST_F(DragTest, TrayPickModeTouchesTraysNotSkewers) {
    BoosterData::SetBooster4Amount(2);
    Drag().ActiveCheckTrayMode(true);
    // An empty tray keeps the mode and spends nothing.
    Press(Tray(1).GetTransform().Position() + Vec3{0, kSlotY, 0});
    Release(Tray(1).GetTransform().Position() + Vec3{0, kSlotY, 0});
    EXPECT_TRUE(Drag().CheckTrayMode());
    EXPECT_EQ(BoosterData::Booster4Amount(), 2);
    // A touch on a skewer lifts nothing; its tray has no kind with two partners on the board,
    // so the pick waits on, armed and unspent.
    Press(At(SlotItem(0, 0)));
    EXPECT_FALSE(Drag().IsDrag());
    EXPECT_TRUE(Drag().CheckTrayMode());
    EXPECT_EQ(BoosterData::Booster4Amount(), 2);
}

// Two empty trays side by side with a third below, centred between them, so that a skewer
// let go straight above it is exactly as far from either.
class EqualDistanceTest : public StageTest {
  protected:
    void SetUp() override {
        constexpr float half = 1.75f / 2;
        Play(MakeStage({MakeTray(TrayType::Triple, {{E, E, E}}, {-half, 1.9f, 0}),
                        MakeTray(TrayType::Triple, {{E, E, E}}, {half, 1.9f, 0}),
                        MakeTray(TrayType::Triple, {{B, A, B}, {A, A, B}}, {0, 0, 0})},
                       {A, B}));
        Seconds(1);
    }
};

TEST_F(EqualDistanceTest, ReleaseBetweenTwoTraysGoesToTheFirstOne) {
    ItemController* item = SlotItem(2, 1);
    ASSERT_EQ(item->GetTransform().Position().x, 0);
    DragTo(item, {0, 1.9f + kSlotY, 0});
    const auto first = Tray(0).GetItemOnTray(false);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(first.size() == 1 && first[0] == item);
    EXPECT_TRUE(Tray(1).GetItemOnTray(false).empty());
}

}  // namespace
