// One engine frame of a busy scene: 500 objects with a per-frame update, 50 endless tweens and
// 20 routines. Also counts heap allocations per frame, which should stay at zero.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "support/allocation_counter.h"

namespace {

using namespace engine;

// Each root with its nine children makes ten drifters, so 50 roots give the 500 updating objects.
constexpr int kRoots = 50;
constexpr int kChildrenPerRoot = 9;
constexpr int kTweens = 50;
constexpr int kRoutines = 20;

class Drifter : public Component {
  public:
    void Update() override { _phase += Engine::Current().GetTime().DeltaTime(); }

    // Never finishes: each pass has to suspend at one of the two waits, or the loop would spin
    // inside a single step and hang the frame.
    Routine Tick(bool everyFrame) {
        for (;;) {
            ++_ticks;
            if (everyFrame)
                co_await Wait::NextFrame();
            else
                co_await Wait::Seconds(0.1f);
        }
    }

  private:
    float _phase = 0;
    int _ticks = 0;
};

// Cycles through four kinds of tween. A loop count of -1 keeps each one running, so the load does
// not thin out during the run.
TweenHandle StartTween(Transform& t, int i) {
    switch (i % 4) {
        case 0:
            return Tween::DoLocalMove(t, {1, 2, 0}, 0.8f).SetLoops(-1, LoopType::Yoyo);
        case 1:
            return Tween::DoScale(t, 1.3f, 0.75f).SetLoops(-1, LoopType::Yoyo);
        case 2:
            return Tween::DoRotate(t, -45, 0.5f)
                .SetEase(Ease::OutBack)
                .SetLoops(-1, LoopType::Yoyo);
        default:
            return Tween::DoPunchRotation(t, 5, 0.5f, 10, 1).SetLoops(-1, LoopType::Yoyo);
    }
}

void BM_EngineStep(benchmark::State& state) {
    Engine engine;
    std::vector<Drifter*> drifters;
    for (int r = 0; r < kRoots; ++r) {
        GameObject* root = engine.CreateObject("tray");
        drifters.push_back(root->AddComponent<Drifter>());
        for (int c = 0; c < kChildrenPerRoot; ++c) {
            GameObject* child = engine.CreateObject("skewer", &root->GetTransform());
            drifters.push_back(child->AddComponent<Drifter>());
        }
    }
    // A root is stored just before its children, so i * 10 + 1 is the first child of root i: 1,
    // 11, up to 491. The step of 10 depends on kChildrenPerRoot.
    for (int i = 0; i < kTweens; ++i)
        StartTween(drifters[i * 10 + 1]->GetTransform(), i).SetLink(drifters[i * 10 + 1]);
    // Even i picks a root (0, 50, 100) and ticks every frame; odd i picks a fifth child (25, 75)
    // and ticks every 0.1 s.
    for (int i = 0; i < kRoutines; ++i)
        drifters[i * 25]->StartRoutine(drifters[i * 25]->Tick(i % 2 == 0));
    // Two seconds of frames, enough for the longest tween (0.8 s) to go there and back before
    // allocations are counted.
    for (int i = 0; i < 120; ++i) engine.Step(1 / 60.f);

    const size_t before = AllocationCount();
    for (auto _ : state) engine.Step(1 / 60.f);
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = engine.GetSystem<TweenManager>()->ActiveCount();
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

}  // namespace
