/*
 * Exercises coroutine routines that a component owns and the engine resumes as frames are stepped.
 * Tests start routines on a component, advance time by hand in fixed steps, then compare counters,
 * flags or a log that the routines write through references. Starting a routine already runs it up
 * to its first wait, so the expected counts include that part. Because the routines refer to
 * locals of the test, no frame may be stepped once those locals are gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"

using namespace engine;

namespace {

class Host : public Component {};

class RoutineTest : public ::testing::Test {
  protected:
    // Each frame is exactly 1/60 s, so waits in seconds can be turned into frame counts: 0.5 s is
    // 30 frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1 / 60.f);
    }
    Engine engine;
    // Has to stay below the engine: members are initialised in declaration order and this
    // initialiser already uses it.
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
};

Routine CountFrames(int& count) {
    for (;;) {
        ++count;
        co_await Wait::NextFrame();
    }
}

Routine AfterSeconds(float seconds, bool real, bool& done) {
    co_await (real ? Wait::RealSeconds(seconds) : Wait::Seconds(seconds));
    done = true;
}

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
    int count = 0;
    host->StartRoutine(CountFrames(count));
    EXPECT_EQ(count, 1);
    // One increment came from the start itself and one from each of three frames, hence 4.
    Step(3);
    EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndFreezeAtScaleZero) {
    bool scaled = false, real = false;
    host->StartRoutine(AfterSeconds(0.5f, false, scaled));
    host->StartRoutine(AfterSeconds(0.5f, true, real));
    // With the scale at zero, 60 frames add a full real second but no scaled time, so only the
    // real wait ends.
    engine.GetTime().SetTimeScale(0);
    Step(60);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    engine.GetTime().SetTimeScale(1);
    // 29 frames are 0.483 s and 31 are 0.517 s; stopping either side of 30 keeps float rounding
    // out of the result.
    Step(29);
    EXPECT_FALSE(scaled);
    Step(2);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, StopsWithOwnerDestroyOrDeactivation) {
    int a = 0, b = 0;
    host->StartRoutine(CountFrames(a));
    Host* other = engine.CreateObject("other")->AddComponent<Host>();
    other->StartRoutine(CountFrames(b));
    engine.Destroy(&host->GetGameObject());
    other->GetGameObject().SetActive(false);
    Step(3);
    // Both counters keep the 1 from their start, and the zero count shows the routines were
    // removed, not just paused.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await Wait::NextFrame();
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    // The inner routine's wait holds this one back too; when the inner one ends, this one goes on
    // within the same frame.
    co_await Inner(log);
    log.push_back("outer end");
    co_await Wait::EndOfFrame();
    log.push_back("end of frame");
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndFirst) {
    std::vector<std::string> log;
    host->StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end",
                                             "end of frame"}));
}

TEST_F(RoutineTest, UntilIsTestedEachFrameAndStopWorksFromInside) {
    bool flag = false;
    int after = 0;
    // Kept in a named variable because a coroutine lambda reads its captures from the closure
    // object, which must outlive every resume.
    auto wait = [&]() -> Routine {
        co_await Wait::Until([&] { return flag; });
        ++after;
        // Stopping from inside lets the body run on to its next wait, from which it is never
        // resumed, so the second increment is not reached.
        host->StopAllRoutines();
        co_await Wait::NextFrame();
        ++after;
    };
    host->StartRoutine(wait());
    Step(3);
    EXPECT_EQ(after, 0);
    flag = true;
    Step(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, HandleReadsEmptyAfterDestroyEvenWhenSlotReused) {
    Ref<Host> ref = host;
    engine.Destroy(&host->GetGameObject());
    Step();
    Host* fresh = engine.CreateObject("fresh")->AddComponent<Host>();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<Host>(fresh));
}

// The condition is taken by value so that it lives in the coroutine frame; a reference to the
// caller's temporary lambda would dangle after the first wait.
Routine WaitOn(std::function<bool()> condition, int& after) {
    co_await Wait::Until(std::move(condition));
    ++after;
}

Routine OneFrame() {
    co_await Wait::NextFrame();
}

// A condition runs inside the scheduler's pass: what it destroys, starts or stops takes effect
// without freeing the running frame or shifting the routines still to run.
TEST_F(RoutineTest, WaitConditionsMayDestroyStartAndStopRoutines) {
    int after = 0, counted = 0, started = 0;
    Host* doomed = engine.CreateObject("doomed")->AddComponent<Host>();
    doomed->StartRoutine(WaitOn(
        [&] {
            // Returning true after destroying the owner must not resume the routine: its increment
            // of the shared counter would show.
            engine.Destroy(&doomed->GetGameObject());
            return true;
        },
        after));
    host->StartRoutine(OneFrame());
    host->StartRoutine(WaitOn(
        [&] {
            if (!started++) host->StartRoutine(CountFrames(counted));
            return false;
        },
        after));
    RoutineHandle victim;
    host->StartRoutine(WaitOn(
        [&] {
            // Captured by reference because the handle is assigned only further down, after this
            // routine has started.
            host->StopRoutine(victim);
            return false;
        },
        after));
    victim = host->StartRoutine(CountFrames(counted));
    int alongside = 0;
    host->StartRoutine(CountFrames(alongside));
    Step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(alongside, 4);
    // The victim counted once at its start and was stopped before its first resume; the routine
    // started during the first pass counted 1, then 2 more in the next two frames.
    EXPECT_EQ(counted, 1 + 3);
    // Left are the two conditions that stay false, the counter one of them started, and the one
    // alongside.
    EXPECT_EQ(engine.Routines().Count(), 4u);
}

// Starts routines from inside its own update, as game code does.
class UpdateStarter : public Component {
  public:
    std::function<void()> onUpdate;
    void Update() override {
        // The hook is moved out and cleared before the call, so it runs in one update only.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

Routine ResumeFrame(Wait::Awaitable wait, uint64_t& frame) {
    co_await wait;
    frame = Engine::Current().GetTime().FrameCount();
}

TEST_F(RoutineTest, WaitsStartedInsideAnUpdateCountFromTheNextFrame) {
    auto* starter = engine.CreateObject("starter")->AddComponent<UpdateStarter>();
    Step(2);
    uint64_t started = 0, nextFrame = 0, seconds = 0;
    starter->onUpdate = [&] {
        started = engine.GetTime().FrameCount();
        starter->StartRoutine(ResumeFrame(Wait::NextFrame(), nextFrame));
        // 1.8 frames: the frame it was started in must not count towards it.
        starter->StartRoutine(ResumeFrame(Wait::Seconds(0.03f), seconds));
    };
    Step(5);
    EXPECT_EQ(nextFrame, started + 1);
    // One later frame gives 0.0167 s and two give 0.0333 s, so 0.03 s is reached on the second.
    EXPECT_EQ(seconds, started + 2);
}

}  // namespace
