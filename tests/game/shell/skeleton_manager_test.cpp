/*
 * Tests the wrapper that plays a skeleton's animations by name and passes their events to
 * listeners. It remembers the current name to ignore repeats, so the tests compare that name with
 * the track time on the skeleton itself. They also cover skeleton data being replaced behind its
 * back.
 */
#include <gtest/gtest.h>

#include "game/shell/SkeletonManager.h"
#include "platform/Engine.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace {

// The chest: "idle1", "open" (raises the event "open" half a second in), "idle2".
class SkeletonManagerTest : public ::testing::Test {
  protected:
    SkeletonManagerTest() {
        engine::GameObject* chest = engine.CreateObject("chest");
        skeleton = chest->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(engine::SkeletonData::Find("chest"));
        // Started before the wrapper is added, because the wrapper takes its first name from what
        // is already running.
        skeleton->GetAnimationState()->SetAnimation(0, "idle1", true);
        manager = chest->AddComponent<SkeletonManager>(skeleton);
        Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1 / 60.f);
    }
    engine::Engine engine;
    engine::SkeletonAnimation* skeleton = nullptr;
    SkeletonManager* manager = nullptr;
};

TEST_F(SkeletonManagerTest, TakesTheRunningAnimationAndIgnoresTheSameNameAgain) {
    ASSERT_NE(skeleton->GetSkeletonData(), nullptr);
    EXPECT_EQ(manager->CurrentAnim(), "idle1");
    manager->ChangeAnim("open", false);
    // Six frames put the track at a time other than 0, so a restart by the second call would show.
    Step(6);
    const float elapsed = skeleton->GetAnimationState()->GetCurrent(0)->TrackTime();
    manager->ChangeAnim("open", false);
    EXPECT_FLOAT_EQ(skeleton->GetAnimationState()->GetCurrent(0)->TrackTime(), elapsed);
    // An unknown name is refused and the old one stays current.
    manager->ChangeAnim("no such animation", true);
    EXPECT_EQ(manager->CurrentAnim(), "open");
}

TEST_F(SkeletonManagerTest, EventsReachTheFirstListenerOfTheirNameOnce) {
    int first = 0, second = 0;
    manager->AddListener("open", [&] { ++first; });
    // A second listener for a name already taken is not called and does not replace the first.
    manager->AddListener("open", [&] { ++second; });
    manager->ChangeAnim("open", false);
    // Ninety frames are 1.5 s, well past the event at 0.5 s.
    Step(90);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(SkeletonManagerTest, DurationSpeedAndPose) {
    EXPECT_GT(manager->GetDuration("open"), 0.5f);
    EXPECT_EQ(manager->GetDuration("missing"), 0.f);
    // Set before the change, to show that the speed carries over to the next animation: thirty
    // frames leave it at 0.
    manager->SetSpeed(0);
    manager->ChangeAnim("open", false);
    Step(30);
    EXPECT_FLOAT_EQ(skeleton->GetAnimationState()->GetCurrent(0)->TrackTime(), 0.f);
    manager->ToPose();
    EXPECT_EQ(skeleton->GetAnimationState()->GetCurrent(0), nullptr);
    manager->ChangeAnim("open", false);
    EXPECT_EQ(manager->CurrentAnim(), "open");
}

TEST_F(SkeletonManagerTest, FollowsDataSwappedOnTheSkeletonItself) {
    int opened = 0;
    manager->AddListener("open", [&] { ++opened; });
    manager->ChangeAnim("open", false);
    // Even the same data resets the playing state, so after a step the remembered name is empty
    // and "open" can be asked for again.
    skeleton->SetSkeletonData(engine::SkeletonData::Find("chest"));
    Step(1);
    EXPECT_EQ(manager->CurrentAnim(), "");
    manager->ChangeAnim("open", false);
    Step(90);
    // The first "open" was replaced before any frame ran, so only the second raised the event; the
    // listener outlived the swap.
    EXPECT_EQ(opened, 1);
    // Nothing is asserted from here on: the run has to get through swaps made by either route and
    // the manager being destroyed right after one.
    skeleton->SetSkeletonData(engine::SkeletonData::Find("chest"));
    manager->ChangeSkeleton(engine::SkeletonData::Find("chest"));
    skeleton->SetSkeletonData(engine::SkeletonData::Find("chest"));
    engine.Destroy(manager);
    Step(1);
}

}  // namespace
