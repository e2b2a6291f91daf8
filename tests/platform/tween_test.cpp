/*
 * Tests single tweens from creation to their end: values, easing, delays, loops, callbacks,
 * pausing, killing and handles that outlive their tween. Each test starts tweens on the fixture's
 * transform or probe, steps the engine a known number of frames and compares the result with the
 * value that follows from the elapsed time. Values along the way are compared with a tolerance,
 * while end values are mostly compared exactly, because a tween must land on its end and not near
 * it.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

TEST_F(TweenTest, ReachesExactlyItsEndAtItsDuration) {
    struct Case {
        std::string name;
        // Takes the fixture as a parameter, so one table can hold the cases while each tween is
        // made only when its turn comes.
        std::function<TweenHandle(TweenTest&)> start;
        std::function<bool(TweenTest&)> atEnd;
    } cases[] = {
        {"DoMove",
         [](TweenTest& t) {
             return Tween::DoMove(t.transform, {3, -2, 1}, 0.5f);
         },
         [](TweenTest& t) {
             return t.transform.Position() == Vec3{3, -2, 1};
         }},
        {"DoLocalMoveX", [](TweenTest& t) { return Tween::DoLocalMoveX(t.transform, 7, 0.5f); },
         [](TweenTest& t) {
             // Only x may change: y keeps the 1 that the loop below sets before each case.
             return t.transform.LocalPosition() == Vec3{7, 1, 0};
         }},
        {"DoMoveY", [](TweenTest& t) { return Tween::DoMoveY(t.transform, -4, 0.5f); },
         [](TweenTest& t) {
             return t.transform.Position() == Vec3{2, -4, 0};
         }},
        {"DoScale", [](TweenTest& t) { return Tween::DoScale(t.transform, 0.3f, 0.5f); },
         [](TweenTest& t) {
             return t.transform.LocalScale() == Vec3{0.3f, 0.3f, 0.3f};
         }},
        {"DoRotate", [](TweenTest& t) { return Tween::DoRotate(t.transform, -45, 0.5f); },
         [](TweenTest& t) { return t.transform.Rotation() == -45; }},
        {"float", [](TweenTest& t) { return t.ToValue(0.7f, 0.5f); },
         [](TweenTest& t) { return t.probe->value == 0.7f; }},
        {"int counter",
         [](TweenTest& t) {
             // Linear keeps frame 29 clear of the end, at 250 * 29 / 30 = 241.7. The default ease
             // would already be at 249.7 there, which could round to 250 and fail the check made
             // one frame early.
             return Tween::To<int>(
                        t.probe, [p = t.probe] { return p->count; },
                        [p = t.probe](int n) { p->count = n; }, 250, 0.5f)
                 .SetEase(Ease::Linear);
         },
         [](TweenTest& t) { return t.probe->count == 250; }},
        {"Vec2",
         [](TweenTest& t) {
             return Tween::To<Vec2>(
                 t.probe, [p = t.probe] { return p->point; },
                 [p = t.probe](Vec2 v) { p->point = v; }, Vec2{-1, 9}, 0.5f);
         },
         [](TweenTest& t) {
             return t.probe->point == Vec2{-1, 9};
         }},
        {"Color",
         [](TweenTest& t) {
             return Tween::To<Color>(
                 t.probe, [p = t.probe] { return p->color; },
                 [p = t.probe](Color c) { p->color = c; }, Color{0, 1, 0, 0.5f}, 0.5f);
         },
         [](TweenTest& t) {
             return t.probe->color == Color{0, 1, 0, 0.5f};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transform.SetPosition({2, 1, 0});
        TweenHandle h = c.start(*this);
        // 0.5 s is 30 frames: after 29 the end must not be reached, and the next one must land on
        // it exactly and free the tween.
        Step(29);
        EXPECT_FALSE(c.atEnd(*this));
        EXPECT_TRUE(h.IsPlaying());
        Step();
        EXPECT_TRUE(c.atEnd(*this));
        EXPECT_FALSE(h.IsActive());
    }
}

// The end is given in world space, so the parent has to be undone: local x becomes (0 - 10) / 2 =
// -5.
TEST_F(TweenTest, WorldMoveUnderATransformedParent) {
    GameObject* parent = engine.CreateObject("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    transform.SetParent(&parent->GetTransform(), false);
    Tween::DoMove(transform, {0, 4, 0}, 0.25f);
    Seconds(0.25f);
    EXPECT_NEAR(transform.Position().x, 0, 1e-5f);
    EXPECT_NEAR(transform.Position().y, 4, 1e-5f);
    EXPECT_NEAR(transform.LocalPosition().x, -5, 1e-5f);
}

TEST_F(TweenTest, EaseShapesTheWayAndOutQuadIsTheDefault) {
    TweenHandle eased = ToValue(1, 1);
    Seconds(0.5f);
    // OutQuad halfway is 1 - 0.5 * 0.5 = 0.75, where Linear gives 0.5.
    EXPECT_NEAR(probe->value, 0.75f, 1e-3f);
    // Killed and reset first, or two tweens would write the same value.
    eased.Kill();
    probe->value = 0;
    ToValue(1, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(probe->value, 0.5f, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsStillAndStartValueIsReadWhenItStarts) {
    int starts = 0;
    TweenHandle h = ToValue(10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    Seconds(0.25f);
    probe->value = 6;  // set during the delay: the tween starts from here
    // 0.45 s in all, still inside the 0.5 s delay. A waiting tween counts as playing but has not
    // called OnStart or written anything.
    Seconds(0.2f);
    EXPECT_EQ(probe->value, 6);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(h.IsPlaying());
    // One second has now passed, half of it delay, so the tween is halfway from 6 to 10, at 8.
    Seconds(0.55f);
    EXPECT_NEAR(probe->value, 8, 1e-3f);
    EXPECT_EQ(starts, 1);
    // Elapsed leaves out the delay.
    EXPECT_NEAR(h.Elapsed(), 0.5f, 1e-4f);
    Seconds(0.5f);
    EXPECT_EQ(probe->value, 10);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        float atFifthOfSecondLoop, atEnd;
    } cases[] = {
        {LoopType::Restart, 0.2f, 1},
        {LoopType::Yoyo, 0.8f, 0},
        {LoopType::Incremental, 1.2f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        probe->value = 0;
        int completed = 0;
        ToValue(1, 0.5f).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { ++completed; });
        // One fifth into the second loop: Restart is at 0.2 again, Yoyo comes back from 1 to 0.8,
        // and Incremental goes on from the end of the first loop to 1.2.
        Seconds(0.6f);
        EXPECT_NEAR(probe->value, c.atFifthOfSecondLoop, 1e-3f);
        // Completion belongs to the whole tween, not to a single loop.
        EXPECT_EQ(completed, 0);
        Seconds(0.4f);
        EXPECT_EQ(probe->value, c.atEnd);
        EXPECT_EQ(completed, 1);
        // More frames show that a finished tween does not complete a second time.
        Step(10);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
    bool completed = false;
    TweenHandle h =
        ToValue(1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            completed = true;
        });
    // 10.75 / 0.5 = 21.5, so 21 loops are done and the next one, running from 1 to 0, is halfway.
    Seconds(10.75f);  // the 22nd loop, played backwards
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_NEAR(probe->value, 0.5f, 1e-3f);
    // Endless loops have no final value, so Complete goes to the end of the loop being played,
    // which is 0 for a backwards one.
    h.Complete();
    EXPECT_EQ(probe->value, 0);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, RealTimeIgnoresTimeScaleWhileScaledFreezes) {
    TweenHandle real = ToValue(1, 0.5f).SetUpdate(true);
    float scaledValue = 0;
    // Writes to a local variable and not to the probe's value, so the two tweens can be told
    // apart.
    TweenHandle scaled = Tween::To<float>(
        probe, [&] { return scaledValue; }, [&](float v) { scaledValue = v; }, 1, 0.5f);
    engine.GetTime().SetTimeScale(0);
    Seconds(0.5f);
    EXPECT_EQ(probe->value, 1);
    EXPECT_FALSE(real.IsActive());
    EXPECT_EQ(scaledValue, 0);
    EXPECT_TRUE(scaled.IsPlaying());
    // At double speed 0.25 s of steps gives the scaled tween its full 0.5 s. It can finish in that
    // time only if the pause left it intact.
    engine.GetTime().SetTimeScale(2);
    Seconds(0.25f);
    EXPECT_EQ(scaledValue, 1);
}

TEST_F(TweenTest, CallbacksRunInOrderAndCompleteOnlyOnce) {
    std::vector<std::string> log;
    ToValue(1, 0.1f)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnComplete([&] { log.push_back("complete"); });
    // 0.1 s is six frames, so there are six updates, the last of them on the final frame just
    // before completion. The other six steps must add nothing.
    Step(12);
    const std::vector<std::string> expected = {"start",  "update", "update", "update",
                                               "update", "update", "update", "complete"};
    EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    int completed = 0;
    TweenHandle h = ToValue(1, 1).OnComplete([&] { ++completed; });
    Seconds(0.5f);
    // Kept to show that a plain kill neither moves the value to the end nor lets it drift later.
    const float mid = probe->value;
    h.Kill();
    Seconds(1);
    EXPECT_EQ(probe->value, mid);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(completed, 0);

    TweenHandle k = ToValue(5, 1).OnComplete([&] { ++completed; });
    Step();
    // Killing with true writes the end value and runs OnComplete inside the call, with no step
    // needed.
    k.Kill(true);
    EXPECT_EQ(probe->value, 5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrLink) {
    GameObject* other = engine.CreateObject("other");
    TweenProbe* owner = other->AddComponent<TweenProbe>();
    int calls = 0, writes = 0;
    float value = 0;
    // The getter and setter use locals and not the probe, so a write after the probe is destroyed
    // would be counted without touching it.
    TweenHandle onProbe = Tween::To<float>(
                              probe, [&] { return value; },
                              [&](float v) {
                                  value = v;
                                  ++writes;
                              },
                              1, 1)
                              .OnUpdate([&] { ++calls; })
                              .OnComplete([&] { ++calls; });
    // The target here stays alive and only the linked component is destroyed, which tests the link
    // apart from the target.
    TweenHandle linked =
        Tween::DoScale(other->GetTransform(), 3, 1).SetLink(owner).OnComplete([&] { ++calls; });
    Step(2);
    EXPECT_EQ(writes, 2);
    calls = 0;
    engine.Destroy(probe);
    engine.Destroy(owner);
    // Read after the destroy, so the last check shows that no later frame changed the scale.
    const Vec3 scale = other->GetTransform().LocalScale();
    Seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(other->GetTransform().LocalScale(), scale);
    EXPECT_FALSE(onProbe.IsActive());
    EXPECT_FALSE(linked.IsActive());
}

// The target dies on the tween's last frame, from the tween's own setter or update callback.
TEST_F(TweenTest, NoCallbackRunsOnceTheTargetDiedInThePass) {
    for (bool bySetter : {true, false}) {
        SCOPED_TRACE(bySetter);
        TweenProbe* target = engine.CreateObject("t")->AddComponent<TweenProbe>();
        std::vector<std::string> log;
        // Destroys the object that owns the target while the tween is still in the middle of its
        // own step.
        auto kill = [this, target] { engine.Destroy(&target->GetGameObject()); };
        Tween::To<float>(
            target, [target] { return target->value; },
            [&, target, bySetter](float v) {
                target->value = v;
                // The exact comparison works because the last frame writes the end value itself.
                if (bySetter && v == 1) kill();
            },
            1, 0.05f)
            .OnUpdate([&, target, bySetter] {
                log.push_back("update");
                if (!bySetter && target->value == 1) kill();
            })
            .OnComplete([&] { log.push_back("complete"); });
        Step(5);
        // 0.05 s is three frames. Destroyed by the setter, the target is gone before the third
        // update, which leaves two; destroyed by the update callback, the third is already logged.
        // Neither case may reach "complete".
        EXPECT_EQ(log, std::vector<std::string>(bySetter ? 2 : 3, "update"));
    }
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    GameObject* other = engine.CreateObject("other");
    TweenProbe* owner = other->AddComponent<TweenProbe>();
    TweenHandle a = Tween::DoMoveX(transform, 5, 1);
    // Its target is on the fixture's object but its link is on the other one, so it shows that
    // Kill also matches by link.
    TweenHandle b = Tween::DoScale(transform, 2, 1).SetLink(owner);
    TweenHandle c = Tween::DoScale(other->GetTransform(), 2, 1);
    EXPECT_TRUE(Tweens::IsTweening(owner));
    // Only the linked tween counts. The one scaling other's transform is not matched, since the
    // argument is one component and not the whole object.
    EXPECT_EQ(Tweens::Kill(owner), 1);
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(a.IsActive());
    // Given a game object, Kill finds tweens that target its components, here the move of its
    // transform, and true takes that tween to its end.
    EXPECT_EQ(Tweens::Kill(object, true), 1);
    EXPECT_EQ(transform.Position().x, 5);
    EXPECT_FALSE(Tweens::IsTweening(object));
    EXPECT_TRUE(c.IsPlaying());
    // An empty reference matches nothing; it does not mean all tweens.
    EXPECT_EQ(Tweens::Kill(Ref<Object>()), 0);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    TweenHandle h = ToValue(1, 0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    h.Pause();
    // A paused tween is not playing but still active, so its handle stays usable and Play can go
    // on from the same point.
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_TRUE(h.IsActive());
    Seconds(1);
    EXPECT_NEAR(probe->value, 0.5f, 1e-3f);
    h.Play();
    Seconds(0.25f);
    EXPECT_EQ(probe->value, 1);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetAndRotationTakesTheShortWay) {
    transform.SetLocalPosition({1, 2, 0});
    Tween::DoLocalMoveY(transform, 3, 0.5f).SetRelative();
    transform.SetLocalRotation(350);
    Tween::DoLocalRotate(transform, 0, 0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    // From 350 to 0 the short way is 10 degrees up, so halfway is 355; the long way down would be
    // at 175.
    EXPECT_NEAR(transform.LocalRotation(), 355, 1e-3f);
    Seconds(0.25f);
    // The relative end is 2 + 3 = 5, and the rotation ends on the 0 that was asked for, not on
    // 360.
    EXPECT_EQ(transform.LocalPosition().y, 5);
    EXPECT_EQ(transform.LocalRotation(), 0);
}

TEST_F(TweenTest, TweenMadeInACallbackStartsNextFrame) {
    ToValue(1, 0.25f).OnComplete([this] { ToValue(0, 0.25f).SetEase(Ease::Linear); });
    Seconds(0.25f);
    EXPECT_EQ(probe->value, 1);
    Step();
    // The new tween did not advance in the pass that made it, so this is its first frame: 1 - (1 /
    // 60) / 0.25 = 0.933.
    EXPECT_NEAR(probe->value, 1 - kDt / 0.25f, 1e-4f);
    Seconds(0.25f);
    EXPECT_EQ(probe->value, 0);
}

TEST_F(TweenTest, StaleHandlesNeverReachALaterTween) {
    TweenHandle old = ToValue(1, 1);
    old.Kill();
    Step();
    TweenHandle fresh = ToValue(2, 1);
    // Since old and new tween share an index, the index alone cannot tell a stale handle from a
    // live one.
    EXPECT_EQ(old.Id().index, fresh.Id().index);  // the slot is reused
    old.Kill();
    // Settings made through a dead handle must be ignored; if this callback reached the new tween,
    // the test would fail when it completes.
    old.SetLoops(3).OnComplete([] { FAIL(); });
    EXPECT_TRUE(fresh.IsActive());
    Seconds(1);
    EXPECT_EQ(probe->value, 2);

    TweenHandle fromGoneEngine;
    {
        // Destroyed at the end of the block while the handle lives on, so the handle must be able
        // to tell that its engine is gone, and killing through it must do nothing.
        Engine second;
        GameObject* o = second.CreateObject("o");
        fromGoneEngine = Tween::DoScale(o->GetTransform(), 2, 1);
        EXPECT_TRUE(fromGoneEngine.IsActive());
    }
    EXPECT_FALSE(fromGoneEngine.IsActive());
    fromGoneEngine.Kill(true);
}

// With no duration there is no fraction of the way to work out, yet the end is written and
// OnComplete runs once, on the first step.
TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstFrame) {
    int completed = 0;
    ToValue(4, 0).OnComplete([&] { ++completed; });
    Step();
    EXPECT_EQ(probe->value, 4);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, UnevenStepsFinishOnTheStepThatReachesTheDuration) {
    // 0.1 s steps sum to a hair under or over 0.3 s in floats; either way the third one ends it.
    struct Case {
        float duration;
        float step;
        int steps;
    };
    for (const Case c : {Case{0.3f, 0.1f, 3}, Case{0.7f, 0.1f, 7}, Case{1.f, 1 / 30.f, 30}}) {
        SCOPED_TRACE(std::to_string(c.duration) + " s at " + std::to_string(c.step));
        int completed = 0;
        probe->value = 0;
        TweenHandle h =
            ToValue(1, c.duration).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
        // Stops one step short, for example after six steps of 0.1 s for 0.7 s. Any allowance for
        // rounding must be far smaller than a step, or the tween would end here.
        for (int i = 0; i < c.steps - 1; ++i) engine.Step(c.step);
        EXPECT_EQ(completed, 0);
        EXPECT_LT(probe->value, 1);
        // This step must end the tween even if the summed floats fall slightly below the duration.
        engine.Step(c.step);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(probe->value, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

}  // namespace
