// One frame of the gameplay scene with a 12-tray level while the player drags a skewer, on the
// null renderer. Counts the heap allocations of the drag input's per-frame step, which must stay
// at zero, and of the whole frame.
#include <benchmark/benchmark.h>

#include "game/board/DragItemController.h"
#include "game/board/StageCatalog.h"
#include "game/board/StageManager.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameplayScene.h"
#include "support/allocation_counter.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60;
constexpr int kKinds = 12;

// Twelve triple trays in a 3 × 4 grid, three full rows each; every kind appears nine times.
StageDataSO TwelveTrays() {
    StageDataSO stage;
    stage.SetName("bench");
    for (int k = 0; k < kKinds; ++k) stage.Config.ItemSet.push_back(k);
    for (int t = 0; t < 12; ++t) {
        TrayData tray;
        tray.WorldPosition = {(t % 3 - 1) * 1.75f, 2.85f - (t / 3) * 1.9f, 0};
        for (int r = 0; r < 3; ++r) {
            RowSkewerData row;
            for (int s = 0; s < 3; ++s)
                row.SkewerDatas.push_back({(t + r * 5 + s * 7) % kKinds, false});
            tray.RowSkewerDatas.push_back(row);
        }
        stage.Config.TrayData.push_back(tray);
    }
    return stage;
}

Vec2 Screen(Vec3 world) {
    const Vec3 p = Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

void BoardDragFrame(benchmark::State& state) {
    SetStore(nullptr);
    Engine engine;
    engine.GetOrAddSystem<Input>();
    engine.GetOrAddSystem<Physics2D>();
    engine.GetOrAddSystem<RenderSystem>();
    StageCatalog levels = StageCatalog::FromStages({TwelveTrays()}, {TwelveTrays()});
    engine.RegisterScene(2, "gameplay",
                         [&](Scene& scene) { scenes::BuildGameplaySceneFor(scene, &levels); });
    engine.LoadScene(2);
    // Ten seconds of play first: the first puffs of smoke have had their rasters made.
    for (int i = 0; i < 600; ++i) engine.Step(kFrame);

    const auto& trays = StageManager::Instance()->Trays();
    const Vec3 grip = trays[4]->GetItemOnTray(false).front()->GetTransform().Position();
    Input::InjectPointerDown(Screen(grip));
    engine.Step(kFrame);
    DragItemController* drag = DragItemController::Instance();
    if (!drag || !drag->IsDrag()) {
        state.SkipWithError("no skewer was picked up");
        return;
    }

    size_t frames = 0, frameAllocations = 0, dragAllocations = 0;
    for (auto _ : state) {
        const float wave = (frames % 120) / 120.f;
        Input::InjectPointerMove(Screen(grip + Vec3{wave * 2 - 1, wave, 0}));
        const size_t before = AllocationCount();
        engine.Step(kFrame);
        frameAllocations += AllocationCount() - before;
        state.PauseTiming();
        const size_t beforeDrag = AllocationCount();
        drag->Update();
        dragAllocations += AllocationCount() - beforeDrag;
        state.ResumeTiming();
        ++frames;
    }
    if (!drag->IsDrag()) state.SkipWithError("the drag ended during the run");
    if (dragAllocations > 0) state.SkipWithError("the drag input allocated during the drag");
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(frameAllocations) / std::max<size_t>(frames, 1));
    state.counters["drag_allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(dragAllocations) / std::max<size_t>(frames, 1));
}
BENCHMARK(BoardDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
