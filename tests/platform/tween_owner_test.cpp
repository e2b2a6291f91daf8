/*
 * Tests who owns a tween and who waits for it. The first half has a component start tweens on
 * another object from its update, a routine or a tween callback, then destroys that component and
 * watches whether the tween goes on. The second half suspends routines on tweens and completions
 * and checks the exact moment they resume, using the order of entries in a log. The last test
 * covers access through an empty Ref in debug builds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/OwnerScope.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

// Makes a tween of another object, from the step named by `where`, whose callbacks reach back
// into this component: after this component is destroyed they must never run.
class Maker : public Component {
  public:
    enum class Where { Update, Routine, TweenCallback };

    Where where = Where::Update;
    Transform* target = nullptr;
    int* calls = nullptr;
    bool unlinked = false;
    TweenHandle made;

    void Setup(Where w, Transform& t, int& c) {
        where = w;
        target = &t;
        calls = &c;
    }
    void Start() override {
        // Both of these only prepare: Make runs later, from inside the resumed routine or the
        // completion callback, so each path is tested on its own.
        if (where == Where::Routine) StartRoutine(MakeLater());
        if (where == Where::TweenCallback)
            Tween::DoScale(GetTransform(), 2, 0.05f).OnComplete([this] { Make(); });
    }
    void Update() override {
        // Without the IsActive check a new tween would be made on every frame.
        if (where == Where::Update && !made.IsActive()) Make();
    }
    Routine MakeLater() {
        co_await Wait::NextFrame();
        Make();
    }
    void Make() {
        made = Tween::DoMoveX(*target, 5, 0.5f);
        // This callback copies the counter pointer instead of capturing this, so it can still run
        // after the component is destroyed.
        if (unlinked)  // says so, and its callbacks keep off this component
            made.SetLink(nullptr).OnComplete([c = calls] { ++*c; });
        else
            made.OnUpdate([this] { ++*calls; }).OnComplete([this] { ++*calls; });
    }
};

class TweenOwnerTest : public TweenTest {
  protected:
    Maker* NewMaker() { return engine.CreateObject("maker")->AddComponent<Maker>(); }
};

TEST_F(TweenOwnerTest, TweenMadeByADestroyedComponentNeverCallsBack) {
    for (Maker::Where where :
         {Maker::Where::Update, Maker::Where::Routine, Maker::Where::TweenCallback}) {
        SCOPED_TRACE(static_cast<int>(where));
        int calls = 0;
        Maker* maker = NewMaker();
        maker->Setup(where, transform, calls);
        // Five frames are enough for the slowest path: the 0.05 s scale tween takes three, and the
        // tween made at its end still gets to run its update callback.
        Step(5);
        ASSERT_TRUE(maker->made.IsActive());
        ASSERT_GT(calls, 0);
        // Copied out because the maker, and the handle inside it, go away with the object.
        const TweenHandle made = maker->made;
        engine.Destroy(&maker->GetGameObject());
        // Cleared after the destroy, so that only calls made from here on count; the 60 steps are
        // twice the tween's 30 frames.
        calls = 0;
        Step(60);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(made.IsActive());
        // Short of 5 means the move itself stopped too, not just its callbacks. The position is
        // then reset for the next case, which shares this transform.
        EXPECT_LT(transform.Position().x, 5);
        transform.SetPosition({0, 0, 0});
    }
}

TEST_F(TweenOwnerTest, UnlinkedTweenOrOneMadeOutsideAnyComponentOutlivesItsMaker) {
    int calls = 0;
    Maker* maker = NewMaker();
    maker->unlinked = true;
    maker->Setup(Maker::Where::Update, transform, calls);
    Step();
    const TweenHandle made = maker->made;
    // Between steps no component is running, so there is no current owner and the tween made next
    // is tied to no maker.
    EXPECT_EQ(OwnerScope::Current(), Ref<Object>());
    TweenHandle outside = Tween::DoScale(transform, 2, 0.5f);
    engine.Destroy(&maker->GetGameObject());
    Step(40);
    EXPECT_FALSE(made.IsActive());
    EXPECT_FALSE(outside.IsActive());
    // The one call is the completion callback, run after the maker was destroyed.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(transform.Position().x, 5);
    EXPECT_EQ(transform.LocalScale().x, 2);
}

// A routine awaiting a tween goes on right after its OnComplete, in the same pass.
Routine AwaitTween(TweenHandle tween, std::vector<std::string>& log) {
    // The awaited result is true when the tween completed and false when it was killed. The log is
    // held by reference across the suspension, so it must outlive the routine.
    const bool completed = co_await tween.Finished();
    log.push_back(completed ? "resumed:completed" : "resumed:killed");
}

TEST_F(TweenOwnerTest, RoutineAwaitingATweenResumesRightAfterItsEndOrKill) {
    std::vector<std::string> log;
    TweenHandle done = ToValue(1, 0.1f).OnComplete([&] { log.push_back("complete"); });
    probe->StartRoutine(AwaitTween(done, log));
    // 0.1 s is six frames: after five the routine must still be waiting, and the sixth ends the
    // tween.
    Step(5);
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "resumed:completed"}));

    log.clear();
    TweenHandle killed = ToValue(2, 1);
    probe->StartRoutine(AwaitTween(killed, log));
    // No step follows: the routine resumes inside the Kill call itself.
    killed.Kill();
    EXPECT_EQ(log, (std::vector<std::string>{"resumed:killed"}));

    log.clear();
    GameObject* other = engine.CreateObject("other");
    probe->StartRoutine(AwaitTween(Tween::DoScale(other->GetTransform(), 2, 1), log));
    engine.Destroy(other);
    // Here the tween ends because its target was destroyed, and the result is checked after one
    // more step.
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"resumed:killed"}));

    log.clear();
    // An empty handle has nothing to wait for, so the routine runs straight through and reports a
    // kill.
    probe->StartRoutine(AwaitTween(TweenHandle(), log));
    EXPECT_EQ(log, (std::vector<std::string>{"resumed:killed"}));
}

Routine AwaitAnswer(Completion<int> answer, std::vector<std::string>& log) {
    log.push_back("waiting");
    // An empty optional means cancelled. The completion is passed by value, yet the caller's copy
    // wakes this routine, so copies share one state.
    const std::optional<int> value = co_await answer;
    log.push_back(value ? "answer " + std::to_string(*value) : "cancelled");
    co_await Wait::Seconds(1);
    log.push_back("a second later");
}

TEST_F(TweenOwnerTest, RoutineAwaitingACompletionResumesInsideTheCallAndKeepsItsDelays) {
    std::vector<std::string> log;
    Completion<int> answer;
    probe->StartRoutine(AwaitAnswer(answer, log));
    Step(10);
    answer.Complete(7);
    // Comes after "answer 7" in the log, which shows that the routine ran inside Complete and
    // handed control back at its one second wait.
    log.push_back("after complete");
    answer.Complete(8);  // only the first answer counts
    // The wait is 60 frames, counted from the answer: 59 steps fall short of it and two more pass
    // it.
    Step(59);
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "answer 7", "after complete"}));
    Step(2);
    EXPECT_EQ(log.back(), "a second later");

    log.clear();
    Completion<int> cancelled;
    probe->StartRoutine(AwaitAnswer(cancelled, log));
    cancelled.Cancel();
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "cancelled"}));

    log.clear();
    Completion<int> late;
    probe->StartRoutine(AwaitAnswer(late, log));
    // Destroying the component drops its waiting routine without resuming it, so the later answer
    // adds nothing to the log, not even "cancelled".
    engine.Destroy(probe);
    late.Complete(1);
    Step(90);
    EXPECT_EQ(log, (std::vector<std::string>{"waiting"}));
}

TEST(RefTest, ArrowOnAnEmptyHandleStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "a release build logs and goes on";
#else
    Engine engine;
    Ref<TweenProbe> gone = engine.CreateObject("probe")->AddComponent<TweenProbe>();
    // Destroying the object empties the Ref that pointed at its component.
    engine.Destroy(&gone->GetGameObject());
    // The statement runs in a child process that is expected to die, and the pattern is matched
    // against its error output.
    EXPECT_DEATH(gone->value = 1, "empty Ref<.*TweenProbe");
    EXPECT_DEATH((*Ref<TweenProbe>()).value = 1, "empty Ref");
#endif
}

}  // namespace
