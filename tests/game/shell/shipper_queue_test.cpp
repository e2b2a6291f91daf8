/*
 * Checks where the waiting customers stand and how they move up after a win, first as rect figures
 * on a canvas and then as world skeletons. The win flag is read and cleared when the queue starts,
 * so a test sets it, and the level if needed, before the first step. It then lets time run and
 * compares each figure's position with QueuePoint and its animation with the expected name.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/progression/CommonData.h"
#include "game/progression/UserData.h"
#include "game/shell/SkeletonManager.h"
#include "game/stage/ShipperQueueManager.h"
#include "platform/Engine.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::Vec2;

namespace {

// The home screen's queue on a bare canvas, with a fresh profile. (The input header and the
// skeleton's key frames share a name, so this fixture stays clear of the UI fixture.)
class ShipperQueueTest : public testing::Test {
  protected:
    ShipperQueueTest() {
        engine::SetStore(nullptr);
        canvasObject = engine.CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
    }
    ~ShipperQueueTest() override { engine::SetStore(nullptr); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.f / 60);
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // The one step lets the queue start up, so whatever it reads from the profile must be set
    // before this call.
    ShipperQueueManager* MakeQueue() {
        engine::GameObject* queue =
            engine.Instantiate(ShipperQueueTemplate(), &canvasObject->GetTransform());
        Step();
        return queue->GetComponent<ShipperQueueManager>();
    }

    engine::Engine engine;
    engine::GameObject* canvasObject = nullptr;
    // The true takes in inactive objects; without it the hidden walker would be missing and index
    // 4 would not exist.
    static std::vector<SkeletonManager*> Figures(ShipperQueueManager* queue) {
        return queue->GetGameObject().GetComponentsInChildren<SkeletonManager>(true);
    }
    // For canvas figures only: a world figure has no rect, and the pointer is used unchecked.
    static Vec2 At(SkeletonManager* figure) {
        return figure->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
};

TEST_F(ShipperQueueTest, AfterAWinTheFrontCustomerWalksOffAndTheOthersStepUp) {
    UserData::SetCurrentLevel(6);
    CommonData::SetJustWin(true);
    ShipperQueueManager* queue = MakeQueue();
    const auto figures = Figures(queue);  // the four queued, front first, then the walker
    ASSERT_EQ(figures.size(), 5u);
    // The label shows the stored level plus one, so 6 reads "7".
    EXPECT_EQ(queue->GetGameObject().GetComponentInChildren<engine::Text>()->GetText(), "7");
    // The flag is used up by the start, so the next queue does not play the walk again.
    EXPECT_FALSE(CommonData::JustWin());
    EXPECT_TRUE(figures[4]->GetGameObject().ActiveSelf());
    EXPECT_EQ(figures[4]->CurrentAnim(), "walk");
    EXPECT_EQ(figures[0]->CurrentAnim(), "walk");
    Seconds(3.1f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(At(figures[i]).y, queue->QueuePoint(i).y, 0.01f) << i;
        EXPECT_EQ(figures[i]->CurrentAnim(), "idle") << i;
    }
    // The walker has further to go than the others, so its end point is checked only after 5.1 s
    // in all.
    Seconds(2);
    EXPECT_NEAR(At(figures[4]).x, 650.91f, 0.01f);
}

TEST_F(ShipperQueueTest, OtherwiseTheQueueIdlesInPlaceOutOfStep) {
    CommonData::SetJustWin(false);
    ShipperQueueManager* queue = MakeQueue();
    const auto figures = Figures(queue);
    ASSERT_EQ(figures.size(), 5u);
    EXPECT_FALSE(figures[4]->GetGameObject().ActiveSelf());
    // Equal times collapse in a set, so a size above 1 means that at least two of the four differ;
    // it does not ask that all do.
    std::set<float> phases;
    for (int i = 0; i < 4; ++i) {
        // Compared exactly, since without a win the figures are placed and not moved.
        EXPECT_EQ(At(figures[i]), queue->QueuePoint(i)) << i;
        EXPECT_EQ(figures[i]->CurrentAnim(), "idle");
        phases.insert(
            figures[i]->GetSkeletonAnimation()->GetAnimationState()->GetCurrent(0)->TrackTime());
    }
    EXPECT_GT(phases.size(), 1u) << "the customers idle in step";
}

// On the street the figures are world skeletons with no rect: they move by local position and
// keep their depth.
TEST_F(ShipperQueueTest, WorldFiguresStepUpByTheirLocalPosition) {
    CommonData::SetJustWin(true);
    std::vector<SkeletonManager*> queue;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* o = engine.CreateObject("Customer");
        // Depth 2 differs from the default, so a move that rebuilt the position with z 0 would
        // fail the check below.
        o->GetTransform().SetLocalPosition({0, 0, 2});
        auto* anim = o->AddComponent<engine::SkeletonAnimation>();
        anim->SetSkeletonData(engine::SkeletonData::Find("customer"));
        queue.push_back(o->AddComponent<SkeletonManager>(anim));
    }
    // The last of the three is taken out of the line, leaving two queued figures.
    SkeletonManager* walker = queue.back();
    queue.pop_back();
    auto* manager = engine.CreateObject("ShipperQueue")->AddComponent<ShipperQueueManager>();
    manager->SetParts(nullptr, queue, walker);
    // Front place, offset to the next place, and walk-off point. Place 1 is at 2 + 3 = 5, so after
    // a win the second figure starts one place further back, at 8, and ends at 5.
    manager->SetPoints({2, -5}, {3, 0}, {-15, -5});
    Step();
    EXPECT_NEAR(queue[1]->GetTransform().LocalPosition().x, 8, 0.05f);  // one place back
    // The margin of six frames lets the walk finish whatever the constant is set to.
    Seconds(ShipperQueueManager::WALK_OFF_TIME + 0.1f);
    for (int i = 0; i < 2; ++i) {
        const engine::Vec3 at = queue[i]->GetTransform().LocalPosition();
        EXPECT_NEAR(at.x, manager->QueuePoint(i).x, 0.01f) << i;
        EXPECT_NEAR(at.y, -5, 0.01f) << i;
        EXPECT_FLOAT_EQ(at.z, 2) << i;
        EXPECT_EQ(queue[i]->CurrentAnim(), "idle") << i;
    }
    EXPECT_NEAR(walker->GetTransform().LocalPosition().x, -15, 0.01f);
}

}  // namespace
