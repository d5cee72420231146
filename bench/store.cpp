// Latency of the saved-settings store: every write is a committed transaction,
// so SetInt is what a menu pays when a setting changes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// A store file of its own, filled with a realistic number of other keys.
class StoreFolder {
  public:
    StoreFolder() : folder_(fs::temp_directory_path() / ("bench-store-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        KeyValueStore::Open((folder_ / "store.sqlite").string());
        for (int i = 0; i < 200; ++i) KeyValueStore::SetInt("filler" + std::to_string(i), i);
    }
    ~StoreFolder() {
        KeyValueStore::Close();
        fs::remove_all(folder_);
    }

  private:
    fs::path folder_;
};

void BM_SetInt(benchmark::State& state) {
    StoreFolder folder;
    int value = 0;
    for (auto _ : state) KeyValueStore::SetInt("money", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
    StoreFolder folder;
    KeyValueStore::SetInt("money", 5500);
    for (auto _ : state) benchmark::DoNotOptimize(KeyValueStore::GetInt("money"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt);

void BM_GetIntMissing(benchmark::State& state) {
    StoreFolder folder;
    for (auto _ : state) benchmark::DoNotOptimize(KeyValueStore::GetInt("never written", 3));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIntMissing);

void BM_SetFloat(benchmark::State& state) {
    StoreFolder folder;
    float value = 0.0f;
    for (auto _ : state) KeyValueStore::SetFloat("volume", value += 0.01f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetFloat);

}  // namespace

BENCHMARK_MAIN();
