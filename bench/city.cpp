// Cost of the city scene "sandbox": loading it with a fresh navigation bake and from the
// cache, and 10 000 headless frames at 60 fps with whatever populations the city holds,
// split by phase (scripts, physics, navigation, animation) with p50 and p99 per phase and
// the peak resident memory. Run from the repository root (or set DEADCITY_CONTENT).
// Target: a cached load within 1 s.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/storage/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 10000;
constexpr double kMs = 1000.0;

// The frame phases (Engine::kFrame and kFixedStep) that run game code, and the module
// entries inside the animation phase that belong to navigation and to animation.
const char* const kScriptPhases[] = {"pending starts",
                                     "starts of components made in the fixed steps",
                                     "Update",
                                     "routines: next frame, seconds elapsed",
                                     "LateUpdate",
                                     "FixedUpdate",
                                     "routines waiting for the fixed step",
                                     "end-of-frame routines"};
const char* const kPhysicsPhase = "physics step, trigger and collision callbacks";
const char* const kNavigationEntry = "animation sampled/NavigationWorld";
const char* const kAnimationEntry = "animation sampled/AnimationSystem";

class CacheFolder {
  public:
    CacheFolder() : path_(fs::temp_directory_path() / ("bench-city-" + std::to_string(getpid()))) {
        fs::remove_all(path_);
    }
    ~CacheFolder() { fs::remove_all(path_); }
    void Use() const { Application::SetPersistentDataPath(path_.string()); }
    void Empty() const { fs::remove_all(path_); }

  private:
    fs::path path_;
};

CacheFolder& Cache() {
    static CacheFolder folder;
    return folder;
}

bool LoadCity(benchmark::State& state) {
    Cache().Use();
    KeyValueStore::Open("");
    if (!fs::exists(Resources::ContentPath("scenes/sandbox.json"))) {
        state.SkipWithError("no content/scenes/sandbox.json: run from the repository root");
        return false;
    }
    return SceneManager::LoadSceneNow("sandbox");
}

void LoadBenchmark(benchmark::State& state, bool cached) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!cached) Cache().Empty();
        {
            Engine engine;
            state.ResumeTiming();
            if (!LoadCity(state)) return;
            state.PauseTiming();
            const auto& bake = NavigationWorld::current()->lastBake();
            state.counters["from_cache"] = bake.fromCache ? 1 : 0;
            state.counters["nav_tiles"] = bake.tiles;
            state.counters["objects"] = static_cast<double>(engine.world().objects().size());
            int renderers = 0;
            for (GameObject* go : engine.world().objects())
                if (go->activeInHierarchy() && go->GetComponent<MeshRenderer>()) ++renderers;
            state.counters["mesh_renderers"] = renderers;
        }
        state.ResumeTiming();
    }
}

void BM_CityColdLoad(benchmark::State& state) {
    LoadBenchmark(state, false);
}
BENCHMARK(BM_CityColdLoad)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_CityCachedLoad(benchmark::State& state) {
    {
        // Warm the cache once, outside the measurement.
        Engine engine;
        if (!LoadCity(state)) return;
    }
    LoadBenchmark(state, true);
}
BENCHMARK(BM_CityCachedLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i), v.end());
    return v[i];
}

double Sum(const std::map<std::string, double>& profile, const char* key) {
    auto it = profile.find(key);
    return it == profile.end() ? 0.0 : it->second;
}

// One iteration is the whole run of 10 000 frames; the counters are per frame.
void BM_CityFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Engine engine{EngineOptions{.simulatedFps = 60.0f, .seed = 1}};
        if (!LoadCity(state)) return;
        engine.SetProfiling(true);
        std::map<std::string, std::vector<double>> phases;
        std::vector<double> frames;
        frames.reserve(kFrames);
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) {
            engine.ResetProfile();
            const auto start = std::chrono::steady_clock::now();
            engine.Step(1);
            frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            const auto& p = engine.profile();
            double scripts = 0.0;
            for (const char* phase : kScriptPhases) scripts += Sum(p, phase);
            phases["scripts"].push_back(scripts);
            phases["physics"].push_back(Sum(p, kPhysicsPhase));
            phases["navigation"].push_back(Sum(p, kNavigationEntry));
            phases["animation"].push_back(Sum(p, kAnimationEntry));
        }
        state.PauseTiming();
        state.counters["frame_p50_ms"] = Percentile(frames, 0.50) * kMs;
        state.counters["frame_p99_ms"] = Percentile(frames, 0.99) * kMs;
        for (const auto& [name, times] : phases) {
            state.counters[name + "_p50_ms"] = Percentile(times, 0.50) * kMs;
            state.counters[name + "_p99_ms"] = Percentile(times, 0.99) * kMs;
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CityFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
