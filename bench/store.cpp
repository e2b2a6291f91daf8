#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/store/SqliteKeyValueStore.h"

namespace {

// A store file in a fresh temporary folder with a profile's worth of keys.
class BenchStore {
  public:
    BenchStore() {
        std::string pattern = std::filesystem::temp_directory_path() / "ember-bench-XXXXXX";
        _dir = mkdtemp(pattern.data());
        _store = std::make_unique<engine::SqliteKeyValueStore>(_dir / "player.sqlite");
        for (int i = 0; i < 200; ++i) _store->SetInt("key" + std::to_string(i), i);
        _store->SetInt("coin", 1234);
        _store->SetString("heart_time_key", "{\"HeartTime\":[638000000000000000]}");
    }
    ~BenchStore() {
        _store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    engine::SqliteKeyValueStore& Store() { return *_store; }

  private:
    std::filesystem::path _dir;
    std::unique_ptr<engine::SqliteKeyValueStore> _store;
};

// Budget: 2 microseconds per integer read.
void BM_SqliteGetInt(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().GetInt("coin", 0));
}
BENCHMARK(BM_SqliteGetInt);

void BM_SqliteGetIntMissing(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().GetInt("no_such_key", 5));
}
BENCHMARK(BM_SqliteGetIntMissing);

void BM_SqliteGetString(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().GetString("heart_time_key"));
}
BENCHMARK(BM_SqliteGetString);

// Each write is committed and synced to disk, so this measures the device's sync cost.
void BM_SqliteSetInt(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) bench.Store().SetInt("coin", ++value);
}
BENCHMARK(BM_SqliteSetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
