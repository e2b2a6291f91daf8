/*
 * Times the stage solver on the level files in the asset folder. Layouts are prepared once before
 * the timed loop, so file reading stays out of the figures; each iteration then solves them all
 * and adds up the states searched.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "levels/records/StageContainerSO.h"
#include "levels/rules/BoardLayout.h"
#include "levels/rules/StageSolver.h"

namespace {

std::vector<BoardLayout> ShippedLayouts() {
    std::vector<BoardLayout> layouts;
    const std::filesystem::path folder = EMBER_ASSET_DIR "/data/levels";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        auto stage = StageDataSO::Load(entry.path());
        // Files that fail to load or lay out are skipped, so the levels counter tells how many
        // were solved.
        if (!stage) continue;
        auto layout = BoardLayout::FromStage(stage.Value().Config);
        if (layout) layouts.push_back(std::move(layout).Value());
    }
    return layouts;
}

// Every shipped level file solved once per iteration.
void SolveAllShippedLevels(benchmark::State& state) {
    const auto layouts = ShippedLayouts();
    size_t states = 0;
    for (auto _ : state) {
        for (const auto& layout : layouts) {
            const auto result = StageSolver::Solve(layout);
            states += result.StatesSearched;
            benchmark::DoNotOptimize(result.Plan.data());
        }
    }
    state.counters["levels"] = static_cast<double>(layouts.size());
    // The same total is reported twice: averaged per iteration here, and divided by elapsed time
    // below.
    state.counters["states"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kAvgIterations);
    state.counters["states_per_second"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
}
BENCHMARK(SolveAllShippedLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
