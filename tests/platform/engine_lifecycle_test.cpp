/*
 * Pins down the order in which the engine calls its components and systems, mostly by letting test
 * components write to one shared log and comparing it with an expected list. The tests cover the
 * steps within a frame, creation, activation, destruction, transforms and scene loads. Several act
 * on objects or lists while the engine is working through them. Creation and destruction are
 * partly immediate and partly tied to Step, so where a test steps the engine or clears the log
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

// Shared by the recorders, routines and hooks below, so one list shows their relative order. Tests
// clear it midway to drop entries from their own setup.
std::vector<std::string> g_log;

// Logs its tag with the name of the step it receives, which tells apart several recorders in one
// test.
class Recorder : public Component {
  public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    void Awake() override { g_log.push_back(_tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(_tag + ".OnEnable"); }
    void Start() override { g_log.push_back(_tag + ".Start"); }
    void Update() override { g_log.push_back(_tag + ".Update"); }
    void LateUpdate() override { g_log.push_back(_tag + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(_tag + ".OnDestroy"); }

  private:
    std::string _tag;
};

class EngineTest : public ::testing::Test {
  protected:
    // The log is global and outlives the fixture, so entries from the test before have to go.
    void SetUp() override { g_log.clear(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1 / 60.f);
    }
    Engine engine;
};

// Stands for the engine's own systems: records the frame hooks they are called at.
class HookRecorder : public EngineSystem {
  public:
    void OnInput() override { g_log.push_back("input"); }
    void OnRender() override { g_log.push_back("render"); }
    void OnEndOfFrame() override { g_log.push_back("end of frame"); }
};

// Waits before it first logs, so starting it leaves no entry. It does not return by itself, and it
// keeps the bare tag pointer across waits, so the text must outlive the routine; the callers pass
// literals.
Routine EveryFrame(const char* tag, bool endOfFrame) {
    for (;;) {
        if (endOfFrame)
            co_await Wait::EndOfFrame();
        else
            co_await Wait::NextFrame();
        g_log.push_back(tag);
    }
}

// Starts a routine of each stage and a tween when it starts, so a frame shows them all.
class FrameProbe : public Recorder {
  public:
    FrameProbe() : Recorder("a") {}
    float value = 0;
    void Start() override {
        // The base version logs "a.Start" first; the routines and the tween are started after that
        // entry.
        Recorder::Start();
        StartRoutine(EveryFrame("routine", false));
        StartRoutine(EveryFrame("end-of-frame routine", true));
        Tween::To<float>(
            this, [this] { return value; },
            [this](float v) {
                // The tween reads and writes through these two functions, so the setter is the
                // place to see it advance. It is still running after the two frames the test
                // steps.
                value = v;
                g_log.push_back("tween");
            },
            1.f, 10.f);
    }
};

TEST_F(EngineTest, FrameRunsStepsInFixedOrder) {
    engine.GetOrAddSystem<HookRecorder>();
    engine.CreateObject("a")->AddComponent<FrameProbe>();
    // Outside a template build, adding a component wakes and enables it at once; Start waits for
    // the first frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_log.clear();
    Step();
    // The routine waiting for the next frame is absent, as it was started within this one. The
    // end-of-frame routine and the tween already run in the frame that started them.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"input", "a.Start", "a.Update", "tween", "a.LateUpdate",
                                        "render", "end-of-frame routine", "end of frame"}));
    g_log.clear();
    Step();
    // Start is not repeated, and the waiting routine now resumes between Update and the tween.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"input", "a.Update", "routine", "tween", "a.LateUpdate",
                                        "render", "end-of-frame routine", "end of frame"}));
}

TEST_F(EngineTest, TemplateCreationStepsWaitForTheWholeTree) {
    Recorder* child = nullptr;
    // While the build function runs, Awake and OnEnable are held back, so a component can rely on
    // the complete tree when it wakes.
    engine.Instantiate([&](Transform* parent) {
        GameObject* root = engine.CreateObject("root", parent);
        root->AddComponent<Recorder>("root");
        g_log.push_back("built root");
        child =
            engine.CreateObject("child", &root->GetTransform())->AddComponent<Recorder>("child");
        return root;
    });
    // The parent receives both of its steps before the child receives its first.
    EXPECT_EQ(g_log, (std::vector<std::string>{"built root", "root.Awake", "root.OnEnable",
                                               "child.Awake", "child.OnEnable"}));
    ASSERT_NE(child, nullptr);
}

TEST_F(EngineTest, ComponentDisabledDuringItsTemplateBuildWakesWithoutEnabling) {
    Recorder* off = nullptr;
    engine.Instantiate([&](Transform* parent) {
        GameObject* root = engine.CreateObject("root", parent);
        root->AddComponent<Recorder>("on");
        off = root->AddComponent<Recorder>("off");
        // Disabled before it has woken, it still gets Awake, but no OnEnable, Start or Update
        // until it is enabled.
        off->SetEnabled(false);
        return root;
    });
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"on.Awake", "on.OnEnable", "off.Awake", "on.Start",
                                               "on.Update", "on.LateUpdate"}));
    g_log.clear();
    off->SetEnabled(true);
    // Enabling acts without a frame and does not repeat Awake.
    EXPECT_EQ(g_log, (std::vector<std::string>{"off.OnEnable"}));
}

TEST_F(EngineTest, InactiveObjectWakesWhenActivated) {
    GameObject* o = engine.CreateObject("o");
    // Deactivated before the component is added, so not even Awake runs until the object becomes
    // active.
    o->SetActive(false);
    o->AddComponent<Recorder>("o");
    Step();
    EXPECT_TRUE(g_log.empty());
    o->SetActive(true);
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.Start", "o.Update",
                                               "o.LateUpdate"}));
}

TEST_F(EngineTest, DestroyTakesEffectAtOnceChildrenFirst) {
    GameObject* parent = engine.CreateObject("p");
    parent->AddComponent<Recorder>("p");
    GameObject* child = engine.CreateObject("c", &parent->GetTransform());
    Ref<Recorder> childRef = child->AddComponent<Recorder>("c");
    // These references do not keep their targets alive; they turn empty once the target is
    // destroyed, which the checks below use.
    Ref<GameObject> parentRef = parent;
    g_log.clear();
    engine.Destroy(parent);
    // The four entries are there before a frame has run: the child's subtree is taken down first,
    // then the parent.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable",
                                               "p.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(engine.ActiveScene().Roots().empty());
    Step();
    // Still the same four entries, so the frame brought no further call to the destroyed
    // components.
    EXPECT_EQ(g_log.size(), 4u);
}

TEST_F(EngineTest, DeactivationDisablesSubtreeAndReactivationEnables) {
    GameObject* parent = engine.CreateObject("p");
    GameObject* child = engine.CreateObject("c", &parent->GetTransform());
    child->AddComponent<Recorder>("c");
    Step();
    g_log.clear();
    parent->SetActive(false);
    // The frame shows that an inactive child gets no Update; OnDisable stays the sole entry.
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched by its parent, which is why reactivating the parent is
    // enough to enable it again.
    EXPECT_TRUE(child->ActiveSelf());
    g_log.clear();
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(EngineTest, SiblingOrderAndReparentingKeepWorldPosition) {
    GameObject* a = engine.CreateObject("a");
    GameObject* b = engine.CreateObject("b");
    a->GetTransform().SetLocalPosition({1, 2});
    a->GetTransform().SetLocalScale({2, 2, 1});
    b->GetTransform().SetLocalPosition({5, 5});
    // Reparenting keeps the world position and recomputes the local one: with the parent at x 1
    // and scale 2, world x 5 becomes (5 - 1) / 2 = 2.
    b->GetTransform().SetParent(&a->GetTransform());
    EXPECT_NEAR(b->GetTransform().Position().x, 5, 1e-5);
    EXPECT_NEAR(b->GetTransform().LocalPosition().x, 2, 1e-5);
    GameObject* c = engine.CreateObject("c", &a->GetTransform());
    // Created after b, it starts as the second child; moving it to the front pushes b to index 1.
    c->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(a->GetTransform().GetChild(0), &c->GetTransform());
    EXPECT_EQ(b->GetTransform().SiblingIndex(), 1);
}

TEST_F(EngineTest, RotatedParentMapsPointsBothWays) {
    GameObject* a = engine.CreateObject("a");
    a->GetTransform().SetLocalRotation(90);
    a->GetTransform().SetLocalPosition({1, 0});
    // The quarter turn takes (1, 0) to (0, 1), and the parent's offset of (1, 0) makes that (1,
    // 1).
    const Vec3 world = a->GetTransform().TransformPoint({1, 0});
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 1, 1e-5);
    const Vec3 back = a->GetTransform().InverseTransformPoint(world);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST_F(EngineTest, SceneLoadReplacesSceneButKeepsPersistentObjects) {
    engine.RegisterScene(
        1, "one", [&](Scene& s) { s.CreateObject("in one")->AddComponent<Recorder>("one"); });
    engine.RegisterScene(2, "two", [&](Scene& s) { s.CreateObject("in two"); });
    engine.LoadScene(1);
    GameObject* keeper = engine.CreateObject("keeper");
    // The keeper is created in scene one and would go with it if it were not marked.
    engine.DontDestroyOnLoad(*keeper);
    Ref<GameObject> keep = keeper;
    // Found without a step in between, so the plain LoadScene has built its scene by the time it
    // returns.
    Ref<GameObject> inOne = engine.ActiveScene().Find("in one");
    auto op = engine.LoadSceneAsync(2);
    std::vector<float> progress;
    // Holding back activation has to come before the frames below, or the new scene could replace
    // the old one during them.
    op->SetAllowSceneActivation(false);
    for (int i = 0; i < 6; ++i) {
        Step();
        progress.push_back(op->Progress());
    }
    EXPECT_FALSE(op->IsDone());
    // Progress stops at 0.9 while activation is held, and the old scene stays in place.
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_TRUE(inOne);
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    op->SetAllowSceneActivation(true);
    // One frame after the release is enough to swap the scenes, mark the operation done and run
    // the callback.
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FALSE(inOne);
    EXPECT_TRUE(keep);
    EXPECT_EQ(engine.ActiveScene().Index(), 2);
    EXPECT_NE(engine.ActiveScene().Find("in two"), nullptr);
}

TEST_F(EngineTest, FindFirstObjectOfTypeSkipsInactive) {
    GameObject* hidden = engine.CreateObject("hidden");
    hidden->AddComponent<Recorder>("h");
    hidden->SetActive(false);
    EXPECT_EQ(engine.FindFirstObjectOfType<Recorder>(), nullptr);
    Recorder* shown = engine.CreateObject("shown")->AddComponent<Recorder>("s");
    // The hidden object was created first, so this also shows that the search goes on past an
    // inactive match.
    EXPECT_EQ(engine.FindFirstObjectOfType<Recorder>(), shown);
}

TEST_F(EngineTest, DestroyedComponentLeavesItsObject) {
    GameObject* o = engine.CreateObject("o");
    Ref<Recorder> r = o->AddComponent<Recorder>("r");
    engine.Destroy(r.Get());
    EXPECT_FALSE(r);
    // Lookup stops finding the component at once; the list itself is examined after the next
    // frame.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    Step();
    EXPECT_TRUE(o->Components().empty());
}

// Runs a step on its own object from inside its destroy steps.
class SelfDestroyer : public Component {
  public:
    enum class How { DestroyObject, DestroySelf, AddComponent, AddChild };
    explicit SelfDestroyer(How how) : _how(how) {}
    // Acts without logging, so the log counts runs of OnDestroy alone, even though the action is
    // taken in both steps.
    void OnDisable() override { Act(); }
    void OnDestroy() override {
        g_log.push_back("OnDestroy");
        Act();
    }

  private:
    void Act() {
        GameObject& o = GetGameObject();
        switch (_how) {
            case How::DestroyObject:
                // Asks for the destruction that is already under way; without a guard this would
                // recurse or run the steps twice.
                Engine::Current().Destroy(&o);
                break;
            case How::DestroySelf:
                Engine::Current().Destroy(this);
                break;
            case How::AddComponent:
                // Adds to the object while the engine is tearing it down; eight additions are
                // likely to make a growing list move its storage.
                for (int i = 0; i < 8; ++i) o.AddComponent<Recorder>("late");
                break;
            case How::AddChild:
                // Tries to hang a new child under the dying object, where it could outlive its
                // parent.
                Engine::Current().CreateObject("late child", &o.GetTransform());
                break;
        }
    }
    How _how;
};

TEST_F(EngineTest, DestroyStepsThatActOnTheirOwnObjectRunOnce) {
    using How = SelfDestroyer::How;
    for (How how : {How::DestroyObject, How::DestroySelf, How::AddComponent, How::AddChild}) {
        SCOPED_TRACE(static_cast<int>(how));
        g_log.clear();
        GameObject* o = engine.CreateObject("o");
        o->AddComponent<SelfDestroyer>(how);
        Ref<GameObject> ref = o;
        engine.Destroy(o);
        // A single entry means OnDestroy ran once and that no late component woke, since it would
        // have logged "late.Awake".
        EXPECT_EQ(g_log, (std::vector<std::string>{"OnDestroy"}));
        EXPECT_FALSE(ref);
        Step();
        // Empty after a frame, so neither the object nor a late child is left in the scene.
        EXPECT_TRUE(engine.ActiveScene().Objects().empty());
    }
}

TEST_F(EngineTest, MutatorsRefuseADestroyedObject) {
    GameObject* live = engine.CreateObject("live");
    GameObject* dead = engine.CreateObject("dead");
    engine.Destroy(dead);
    g_log.clear();

    // The calls from here to AddComponent go through the raw pointer after Destroy and before the
    // next Step, so they depend on the object's storage outlasting its destruction.
    dead->GetTransform().SetParent(&live->GetTransform());
    Ref<GameObject> orphan = engine.CreateObject("orphan");
    // Refused in the other direction too: the orphan stays a root rather than joining a dead
    // parent.
    orphan->GetTransform().SetParent(&dead->GetTransform());
    Ref<GameObject> made = engine.CreateObject("made", &dead->GetTransform());
    // With a dead parent the result is empty, and the log stays empty as well, so the recorder in
    // the template did not wake.
    Ref<GameObject> built = engine.Instantiate(
        [&](Transform* parent) {
            GameObject* root = engine.CreateObject("built", parent);
            root->AddComponent<Recorder>("built");
            return root;
        },
        &dead->GetTransform());
    Ref<Recorder> added = dead->AddComponent<Recorder>("added");

    EXPECT_EQ(live->GetTransform().ChildCount(), 0);
    EXPECT_EQ(orphan->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(made);
    EXPECT_FALSE(built);
    EXPECT_FALSE(added);
    EXPECT_TRUE(g_log.empty());
    Step(2);
    EXPECT_TRUE(g_log.empty());
    // The two left are "live" and "orphan".
    EXPECT_EQ(engine.ActiveScene().Objects().size(), 2u);
}

TEST_F(EngineTest, SceneLoadCallbackMayAddAnotherCallback) {
    engine.RegisterScene(1, "one", [](Scene&) {});
    auto op = engine.LoadSceneAsync(1);
    std::vector<int> ran;
    op->OnCompleted([&] {
        // Registers four callbacks from inside a running one, so the list must tolerate growing
        // during the call. The operation is already complete, so they run on registration and 2 to
        // 5 come before 1.
        for (int i = 2; i < 6; ++i) op->OnCompleted([&ran, i] { ran.push_back(i); });
        ran.push_back(1);
    });
    Step(5);
    EXPECT_EQ(ran, (std::vector<int>{2, 3, 4, 5, 1}));
    op->OnCompleted([&] { ran.push_back(6); });
    EXPECT_EQ(ran.back(), 6);
}

}  // namespace

namespace {

struct LateSystem : EngineSystem {
    int renders = 0;
    void OnRender() override { ++renders; }
};
// Each number gives a distinct type, so sixteen of them count as sixteen separate systems.
template <int N>
struct Filler : EngineSystem {};
// Adds systems from its render hook, as the text cache appears when the first label draws;
// enough of them that the list has to move.
struct AddingSystem : EngineSystem {
    void OnRender() override {
        auto& engine = Engine::Current();
        // Added while the engine is going through its systems for this same hook. On the second
        // frame the calls here find the existing systems and add none.
        engine.GetOrAddSystem<LateSystem>();
        // Unpacks the sequence 0 to 15 and requests one filler system per number.
        [&]<int... I>(std::integer_sequence<int, I...>) {
            (engine.GetOrAddSystem<Filler<I>>(), ...);
        }
        (std::make_integer_sequence<int, 16>{});
    }
};

TEST(EngineSystems, SystemAddedDuringAFrameRunsFromThatFrameOn) {
    Engine engine;
    engine.GetOrAddSystem<AddingSystem>();
    engine.Step(1 / 60.f);
    engine.Step(1 / 60.f);
    // Two renders in two frames: the system ran in the frame that added it, and the lookup
    // returned that instance rather than a new one with a count of 0.
    EXPECT_EQ(engine.GetOrAddSystem<LateSystem>().renders, 2);
}

}  // namespace
