/*
 * Tests sequences, which place tweens, intervals and callbacks on one shared timeline. Nested
 * tweens and callbacks write their name and the current frame into a log, and the tests compare
 * that log with times worked out at 60 frames a second. This fixes both when each entry runs and
 * the order of entries that fall on the same frame. Other tests cover loops, kills, dead targets,
 * pausing and changes that come too late.
 */
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

class SequenceTest : public TweenTest {
  protected:
    // Logs "name@frame" when the tween starts and "name.end@frame" when it completes.
    TweenHandle Logged(TweenHandle h, const std::string& name) {
        // Sets the tween's start and complete callbacks and returns its handle, so the call can be
        // wrapped around a tween while it is being added. The name is captured by copy because the
        // callbacks run long after this returns.
        return h.OnStart([this, name] { Log(name); }).OnComplete([this, name] {
            Log(name + ".end");
        });
    }
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { Log(name); };
    }
    void Log(const std::string& name) {
        // The frame is time times 60 for a sequence begun at frame 0, so an entry due at 0.75 s is
        // logged with @45.
        log.push_back(name + "@" + std::to_string(engine.GetTime().FrameCount()));
    }
    std::vector<std::string> log;
};

TEST_F(SequenceTest, TimelineOfAppendJoinInsertIntervalsAndCallbacks) {
    Sequence seq = Sequence::Create();
    seq.Append(Logged(ToValue(1, 0.5f), "A"))                                 // 0    – 0.5
        .Join(Logged(Tween::DoLocalMoveX(transform, 2, 0.25f), "B"))          // 0    – 0.25
        .AppendInterval(0.25f)                                                // 0.5  – 0.75
        .Join(Logged(ToValue(1, 0.2f), "E"))                                  // 0.5  – 0.7
        .AppendCallback(Mark("cb1"))                                          // 0.75
        .Append(Logged(Tween::DoScale(transform, 2, 0.25f), "C"))             // 0.75 – 1
        .Insert(0.25f, Logged(Tween::DoLocalMoveY(transform, 3, 0.5f), "D"))  // 0.25 – 0.75
        .InsertCallback(0.6f, Mark("cb2"))
        .PrependInterval(0.5f)  // everything half a second later
        .OnComplete(Mark("done"));
    // The appended parts add up to 0.5 + 0.25 + 0.25 = 1 s and the prepended interval adds 0.5.
    // Joined and inserted parts end before that, so they add no length.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    Seconds(2);
    // Times include the prepended half second: D starts at (0.25 + 0.5) * 60 = 45 and cb2 runs at
    // (0.6 + 0.5) * 60 = 66. Order within a frame counts too: cb1 comes before C, which was
    // appended after it.
    const std::vector<std::string> expected = {
        "A@30",     "B@30",   "B.end@45", "D@45",     "A.end@60", "E@60",    "cb2@66",
        "E.end@72", "cb1@75", "C@75",     "D.end@75", "C.end@90", "done@90",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(probe->value, 1);
    EXPECT_EQ(transform.LocalPosition(), (Vec3{2, 3, 0}));
    EXPECT_EQ(transform.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_FALSE(seq.IsActive());
}

// Both tweens are built while x is 0. The second must add its 2 to the 5 the first one leaves,
// giving 7; a start read at build time would give 2.
TEST_F(SequenceTest, NestedTweenReadsItsStartWhenReached) {
    Sequence::Create()
        .Append(Tween::DoLocalMoveX(transform, 5, 0.25f))
        .Append(Tween::DoLocalMoveX(transform, 2, 0.25f).SetRelative());
    Seconds(0.5f);
    EXPECT_EQ(transform.LocalPosition().x, 7);
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
    struct Case {
        LoopType type;
        float atFifthOfSecondLoop, atEnd;
    } cases[] = {{LoopType::Restart, 0.2f, 1}, {LoopType::Yoyo, 0.8f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        log.clear();
        // The cases share the probe, and Yoyo and Restart leave different values in it.
        probe->value = 0;
        Sequence::Create()
            .Append(ToValue(1, 0.5f).SetEase(Ease::Linear))
            .InsertCallback(0.25f, Mark("cb"))
            .SetLoops(2, c.type)
            .OnComplete(Mark("done"));
        // 0.6 s is 0.1 s into the second 0.5 s loop, one fifth of the way: 0.2 forwards, or 0.8
        // when Yoyo plays it backwards.
        Seconds(0.6f);
        EXPECT_NEAR(probe->value, c.atFifthOfSecondLoop, 1e-3f);
        Seconds(0.4f);
        EXPECT_EQ(probe->value, c.atEnd);
        EXPECT_EQ(log.size(), 3u);  // the callback on both loops, then done
        EXPECT_EQ(log.back().substr(0, 4), "done");
    }
}

TEST_F(SequenceTest, NestedTargetDeathIsSkippedAndTheRestPlaysOnTime) {
    GameObject* other = engine.CreateObject("other");
    Sequence::Create()
        .Append(Logged(Tween::DoScale(other->GetTransform(), 2, 0.5f), "dies"))
        .AppendCallback(Mark("cb"))
        .Append(Logged(ToValue(1, 0.5f), "A"))
        .OnComplete(Mark("done"));
    Seconds(0.25f);
    engine.Destroy(other);
    Seconds(1);
    // The dead tween logs no end but keeps its half second on the timeline, so cb still runs at
    // frame 30 and not when the target was destroyed.
    const std::vector<std::string> expected = {"dies@1", "cb@30", "A@30", "A.end@60", "done@60"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(probe->value, 1);
}

TEST_F(SequenceTest, KillEndsEverythingInsideAndLinkedOwnerKillsIt) {
    Sequence seq = Sequence::Create()
                       .Append(ToValue(1, 0.5f))
                       .AppendCallback(Mark("cb"))
                       .OnComplete(Mark("done"));
    Seconds(0.25f);
    EXPECT_TRUE(seq.IsPlaying());
    const float mid = probe->value;
    seq.Kill();
    EXPECT_FALSE(seq.IsPlaying());
    // The count is 0 only if the nested tween went together with its sequence.
    EXPECT_EQ(engine.GetSystem<TweenManager>()->ActiveCount(), 0);
    Seconds(1);
    EXPECT_EQ(probe->value, mid);

    GameObject* owner = engine.CreateObject("owner");
    TweenProbe* component = owner->AddComponent<TweenProbe>();
    // The scaled transform stays alive and only the linked component is destroyed, so nothing but
    // the link can stop this sequence.
    Sequence linked = Sequence::Create()
                          .Append(Tween::DoScale(transform, 3, 0.5f))
                          .AppendCallback(Mark("cb"))
                          .SetLink(component);
    Step();
    engine.Destroy(owner);
    Seconds(1);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_LT(transform.LocalScale().x, 3);
    // Neither sequence may have reached its callback or reported completion.
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, RealTimeSequenceRunsWhileTheGameIsPaused) {
    // Only the sequence is set to real time. The tween inside keeps its default and still has to
    // advance, so the sequence's clock drives it. The frame count goes on during the pause: 0.35 *
    // 60 = 21.
    engine.GetTime().SetTimeScale(0);
    Sequence::Create()
        .Append(ToValue(1, 0.35f))
        .AppendCallback(Mark("cb"))
        .SetUpdate(true)
        .OnComplete(Mark("done"));
    Seconds(0.35f);
    EXPECT_EQ(probe->value, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"cb@21", "done@21"}));
}

TEST_F(SequenceTest, NestedSequenceAndCallbackOnlySequence) {
    Sequence inner = Sequence::Create().Append(ToValue(1, 0.25f)).AppendCallback(Mark("inner"));
    Sequence::Create().AppendInterval(0.25f).Append(inner).AppendCallback(Mark("outer"));
    Sequence::Create().AppendCallback(Mark("now")).OnComplete(Mark("now.done"));
    Seconds(1);
    // The inner sequence starts at 0.25 s and its callback follows 0.25 s later, at frame 30,
    // where the outer callback also falls and runs second. A sequence with no length runs its
    // callback and completes on the first step.
    const std::vector<std::string> expected = {"now@1", "now.done@1", "inner@30", "outer@30"};
    EXPECT_EQ(log, expected);
}

TEST_F(SequenceTest, OnlyFreshTweensJoinAndAPlayingSequenceStaysAsBuilt) {
    LogCapture capture;
    TweenHandle running = ToValue(1, 1);
    Step();
    // The tween has already been stepped, so it is refused: it goes on playing by itself and adds
    // nothing to the length, which leaves only the 0.25 s interval.
    Sequence seq = Sequence::Create().Append(running).AppendInterval(0.25f);
    EXPECT_TRUE(capture.Contains("join a sequence"));
    EXPECT_TRUE(running.IsPlaying());
    EXPECT_FLOAT_EQ(seq.Duration(), 0.25f);
    Step();
    // The step before this started the sequence, so the call logs a message and the duration stays
    // as it was.
    seq.AppendInterval(1);
    EXPECT_TRUE(capture.Contains("already playing"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.25f);
}

}  // namespace
