/*
 * Drives the main-thread scheduler frame by frame through a real engine and counts when queued,
 * delayed and conditional actions run. The fixture loads an empty scene, Frames steps the engine
 * at a fixed 1/60 s, and most tests watch `_runs`, which `_count` raises. No action depends on
 * real time, so the frame counts are exact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/AppMainThread.h"
#include "platform/Engine.h"

namespace {

constexpr float kFrame = 1.f / 60;

class AppMainThreadTest : public testing::Test {
  protected:
    AppMainThreadTest() {
        _engine.RegisterScene(0, "Game", [](engine::Scene&) {});
        // Loaded only by the test that checks work surviving a scene change.
        _engine.RegisterScene(1, "Home", [](engine::Scene&) {});
        _engine.LoadScene(0);
    }

    AppMainThread& Scheduler() { return *AppMainThread::Instance(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) _engine.Step(kFrame);
    }

    engine::Engine _engine;
    int _runs = 0;
    std::function<void()> _count = [this] { ++_runs; };
};

TEST_F(AppMainThreadTest, QueuedActionsRunAtTheNextUpdateInOrder) {
    std::string order;
    Scheduler().AddAction([&] { order += 'a'; });
    // The null action must leave no gap or stop in the drain: "abc" still comes out whole.
    Scheduler().AddAction(nullptr);
    Scheduler().AddAction([&] {
        order += 'b';
        Scheduler().AddAction([&] { order += 'c'; });  // same drain
    });
    EXPECT_EQ(order, "");
    Frames(1);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(Scheduler().QueuedCount(), 0u);
}

TEST_F(AppMainThreadTest, FrameDelays) {
    struct Case {
        int delay;
        int framesBeforeRun;  // 0: inside the call
    };
    for (Case c : {Case{-2, 0}, Case{0, 0}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE("delay " + std::to_string(c.delay));
        _runs = 0;
        Scheduler().AddDelayFrameAction(c.delay, _count);
        int frames = 0;
        // For a delay of 0 or less the action has already run, so the loop steps no frame. The cap
        // of 10 keeps an action that never runs from hanging the test.
        while (_runs == 0 && frames < 10) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesBeforeRun);
        EXPECT_EQ(_runs, 1);
    }
}

// Half a second is 30 frames at 1/60 s. The 20 frames before the pause and 9 after it make 29, so
// nothing has run; the 120 paused frames add no game time. Two more frames are stepped instead of
// one, leaving room for rounding in the summed time.
TEST_F(AppMainThreadTest, SecondDelaysFollowGameTimeAndHoldAtTimeScaleZero) {
    Scheduler().AddDelayAction(0.5f, _count);
    Frames(20);
    EXPECT_EQ(_runs, 0);
    _engine.GetTime().SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(_runs, 0);
    _engine.GetTime().SetTimeScale(1);
    Frames(9);
    EXPECT_EQ(_runs, 0);
    Frames(2);
    EXPECT_EQ(_runs, 1);
}

TEST_F(AppMainThreadTest, WaitUntilRunsOnceTheConditionHolds) {
    bool ready = false;
    Scheduler().AddWaitUtilActive([&] { return ready; }, _count);
    Frames(5);
    EXPECT_EQ(_runs, 0);
    ready = true;
    Frames(1);
    EXPECT_EQ(_runs, 1);
    // Further frames with the condition still true show that the wait does not fire again.
    Frames(3);
    EXPECT_EQ(_runs, 1);
}

TEST_F(AppMainThreadTest, NothingActionsAreSkippedByEveryForm) {
    Scheduler().AddAction(nullptr);
    Scheduler().AddDelayAction(0.1f, nullptr);
    Scheduler().AddDelayFrameAction(0, nullptr);
    Scheduler().AddDelayFrameAction(2, nullptr);
    Scheduler().AddWaitUtilActive([] { return true; }, nullptr);
    // A null condition counts as already met, so this call alone accounts for the single run
    // expected below.
    Scheduler().AddWaitUtilActive(nullptr, _count);
    Frames(30);
    EXPECT_EQ(_runs, 1);
    // None of the null forms may leave a routine waiting behind.
    EXPECT_EQ(_engine.Routines().Count(), 0u);
}

TEST_F(AppMainThreadTest, RoutinesStartedDirectlyAreTheSameAsTheAddForms) {
    Scheduler().StartRoutine(AppMainThread::JobDelayFrame(2, _count));
    Scheduler().StartRoutine(AppMainThread::JobDelay(0.05f, _count));
    Scheduler().StartRoutine(AppMainThread::JobWaitUntil([] { return true; }, _count));
    Frames(1);
    // Only the wait has finished after one frame. The others need 2 frames and 0.05 s, which is 3
    // frames, so four more frames cover both.
    EXPECT_EQ(_runs, 1);
    Frames(4);
    EXPECT_EQ(_runs, 3);
}

// Both kinds are pending when the scene changes: one in the action queue, one as a running delay.
TEST_F(AppMainThreadTest, ScheduledWorkGoesOnAcrossSceneLoads) {
    Scheduler().AddDelayFrameAction(3, _count);
    Scheduler().AddAction(_count);
    _engine.LoadScene(1);
    Frames(3);
    EXPECT_EQ(_runs, 2);
}

TEST_F(AppMainThreadTest, AnActionWhoseOwnerIsGoneDoesNotRun) {
    auto* owner = _engine.CreateObject("tray");
    bool conditionAskedAfterDeath = false;
    Scheduler().AddAction(owner, _count);
    Scheduler().AddDelayAction(0.1f, owner, _count);
    Scheduler().AddDelayFrameAction(2, owner, _count);
    Scheduler().AddWaitUtilActive(
        owner,
        [&, owner = engine::Ref<engine::GameObject>(owner)] {
            conditionAskedAfterDeath |= !owner;
            return false;
        },
        _count);
    _engine.Destroy(owner);
    Frames(30);
    EXPECT_EQ(_runs, 0);
    EXPECT_FALSE(conditionAskedAfterDeath);
    EXPECT_EQ(_engine.Routines().Count(), 0u) << "the wait ends with its owner";

    auto* live = _engine.CreateObject("live");
    Scheduler().AddAction(live, _count);
    // A delay of 0 runs inside the call for a live owner too, giving one run now and the queued
    // one in the next frame.
    Scheduler().AddDelayFrameAction(0, live, _count);
    Frames(1);
    EXPECT_EQ(_runs, 2);
}

// Asks for its delay from inside its own update, as game code does.
class DelayAsker : public engine::Component {
  public:
    std::function<void()> onUpdate;
    void Update() override {
        // The callback is taken out before it is called, so each one assigned runs for a single
        // update.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

TEST_F(AppMainThreadTest, AFrameDelayAskedForInsideAnUpdateCountsFromTheNextFrame) {
    // One asker updates before the scheduler and one after it.
    auto* before = _engine.CreateObject("before")->AddComponent<DelayAsker>();
    // Called for its effect: it brings the scheduler into being between the two askers, which sets
    // the update order.
    Scheduler();
    auto* after = _engine.CreateObject("after")->AddComponent<DelayAsker>();
    Frames(1);
    for (DelayAsker* asker : {before, after}) {
        SCOPED_TRACE(asker == before ? "before the scheduler" : "after the scheduler");
        const auto frame = [this] { return _engine.GetTime().FrameCount(); };
        uint64_t asked = 0, ran = 0;
        // The callbacks hold references to this pass's locals, so the three frames below must
        // finish them before the pass ends.
        asker->onUpdate = [&] {
            asked = frame();
            Scheduler().AddDelayFrameAction(1, [&] { ran = frame(); });
        };
        Frames(3);
        // The same answer is required in both orders. If the asking frame counted, the asker that
        // updates first would see its action run in that very frame.
        EXPECT_EQ(ran, asked + 1);
    }
}

}  // namespace
