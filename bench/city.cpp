// Cost of the city scene "sandbox": loading it with a fresh navigation bake and from the
// cache, and 10 000 headless frames at 60 fps with whatever populations the city holds,
// split by phase (scripts, physics, navigation, animation) with p50 and p99 per phase and
// the peak resident memory. Then the traffic's own share: the same frames with the traffic
// (handler, lanes, cars, lights) switched off, at its real density and at twice its cars,
// timed on the thread's own processor clock, the cheapest of three interleaved runs of each;
// the mean live cars of each run show what was doubled. Then the pedestrians' share, at the
// player's cap and with a crowd. Last, a running campaign mission: the director's routines
// (heads-up line, objective box, checks, zombie bursts, the order's pressure) with the
// populations its spawn windows bring out, counted at the end. Run from the repository root
// (or set DEADCITY_CONTENT). Targets: a cached load within 1 s; the whole city with traffic,
// pedestrians and zombies within 4 ms a frame at p99; twice the traffic within 2.1 times the
// traffic's time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/campaign/Missions.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/IndividualHandler.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficVehicleHandler.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/npc/AI.h"
#include "game/player/FPSPlayer.h"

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
// The phases that put a frame on the screen and out of the speakers; the rest of the frame is the
// simulation, which the city's budget is about.
const char* const kPresentationPhases[] = {"render, with OnRenderImage effects", "OnGUI and canvases",
                                           "frame end: audio mixed, window shown"};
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
            int renderers = 0, colliders = 0;
            for (GameObject* go : engine.world().objects()) {
                if (!go->activeInHierarchy()) continue;
                if (go->GetComponent<MeshRenderer>()) ++renderers;
                colliders += static_cast<int>(go->GetComponents<Collider>().size());
            }
            state.counters["mesh_renderers"] = renderers;
            state.counters["colliders"] = colliders;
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

// This thread's own processor time: a shared machine's other work does not count against the city.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One iteration is the whole run of 10 000 frames; the counters are per frame.
void BM_CityFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Engine engine{EngineOptions{.simulatedFps = 60.0f, .seed = 1}};
        if (!LoadCity(state)) return;
        engine.SetProfiling(true);
        std::map<std::string, std::vector<double>> phases;
        std::vector<double> frames, cpuFrames;
        frames.reserve(kFrames);
        cpuFrames.reserve(kFrames);
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) {
            engine.ResetProfile();
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadSeconds();
            engine.Step(1);
            cpuFrames.push_back(ThreadSeconds() - cpuStart);
            frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            const auto& p = engine.profile();
            double scripts = 0.0;
            for (const char* phase : kScriptPhases) scripts += Sum(p, phase);
            phases["scripts"].push_back(scripts);
            phases["physics"].push_back(Sum(p, kPhysicsPhase));
            phases["navigation"].push_back(Sum(p, kNavigationEntry));
            phases["animation"].push_back(Sum(p, kAnimationEntry));
            double presentation = 0.0;
            for (const char* phase : kPresentationPhases) presentation += Sum(p, phase);
            phases["presentation"].push_back(presentation);
            phases["simulation"].push_back(std::max(0.0, cpuFrames.back() - presentation));
        }
        state.PauseTiming();
        state.counters["frame_p50_ms"] = Percentile(frames, 0.50) * kMs;
        state.counters["frame_p99_ms"] = Percentile(frames, 0.99) * kMs;
        // The same frames on the thread's own processor clock: on a shared machine the wall clock's
        // p99 counts the other programs' time slices too.
        state.counters["frame_cpu_p50_ms"] = Percentile(cpuFrames, 0.50) * kMs;
        state.counters["frame_cpu_p99_ms"] = Percentile(cpuFrames, 0.99) * kMs;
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

// ---- traffic ----

constexpr int kTrafficFrames = 3000;
constexpr int kTrafficWarmUp = 300;  // the pools fill the lanes round the player first
constexpr int kCarCountEvery = 30;   // frames between counts of the live cars
constexpr int kTrafficRounds = 3;    // runs of each setting, of which the cheapest counts

enum class Traffic { Off, Real, Doubled };

// Mean and p99 frame time, the mean of the script and physics phases and the mean live traffic cars of
// the city after its warm-up.
struct FrameCost {
    double mean = 0, p99 = 0, scripts = 0, physics = 0, liveCars = 0;
};

int LiveTrafficCars(Engine& engine) {
    int live = 0;
    for (GameObject* go : engine.world().objects())
        if (go->activeInHierarchy() && go->GetComponent<GenericTrafficVehicle>()) ++live;
    return live;
}

// `prepare` changes the loaded city before its first frame.
FrameCost RunCity(benchmark::State& state, Traffic traffic,
                  const std::function<void(Engine&)>& prepare = {}) {
    Engine engine{EngineOptions{.simulatedFps = 60.0f, .seed = 1}};
    if (!LoadCity(state)) return {};
    if (prepare) prepare(engine);
    // The lanes take their settings when they start, on the first frame, so they are changed before it.
    if (traffic == Traffic::Off) {
        if (GameObject* root = GameObject::Find("Traffic")) root->SetActive(false);
    } else if (traffic == Traffic::Doubled) {
        if (TrafficVehicleHandler* handler = TrafficVehicleHandler::Singleton.get()) handler->maxPool *= 2;
        for (GameObject* go : engine.world().objects())
            if (auto* lane = go->GetComponent<TrafficVehiclePath>()) lane->pathVehicledensity *= 2;
    }
    engine.Step(kTrafficWarmUp);
    engine.SetProfiling(true);
    FrameCost cost;
    std::vector<double> frames;
    int carCounts = 0;
    for (int f = 0; f < kTrafficFrames; ++f) {
        engine.ResetProfile();
        const double start = ThreadSeconds();
        engine.Step(1);
        frames.push_back(ThreadSeconds() - start);
        const auto& p = engine.profile();
        for (const char* phase : kScriptPhases) cost.scripts += Sum(p, phase);
        cost.physics += Sum(p, kPhysicsPhase);
        if (f % kCarCountEvery == 0) {
            cost.liveCars += LiveTrafficCars(engine);
            ++carCounts;
        }
    }
    for (double t : frames) cost.mean += t;
    cost.mean /= kTrafficFrames;
    cost.liveCars /= std::max(carCounts, 1);
    cost.scripts /= kTrafficFrames;
    cost.physics /= kTrafficFrames;
    cost.p99 = Percentile(frames, 0.99);
    return cost;
}

// The cheaper of two runs of one setting: another job on the machine only ever adds time, so the
// cheaper run is the nearer to the traffic's own cost.
const FrameCost& Cheaper(const FrameCost& a, const FrameCost& b) {
    return b.mean < a.mean ? b : a;
}

// One iteration is rounds of the three runs, interleaved so that a slow spell of the machine falls on
// all of them alike; each setting keeps its cheapest run. The counters give the traffic's share per frame.
void BM_CityTraffic(benchmark::State& state) {
    for (auto _ : state) {
        FrameCost off = RunCity(state, Traffic::Off);
        FrameCost real = RunCity(state, Traffic::Real);
        FrameCost doubled = RunCity(state, Traffic::Doubled);
        for (int round = 1; round < kTrafficRounds; ++round) {
            off = Cheaper(off, RunCity(state, Traffic::Off));
            real = Cheaper(real, RunCity(state, Traffic::Real));
            doubled = Cheaper(doubled, RunCity(state, Traffic::Doubled));
        }
        const double share = real.mean - off.mean;
        state.counters["frame_p99_ms"] = real.p99 * kMs;
        state.counters["no_traffic_p99_ms"] = off.p99 * kMs;
        state.counters["traffic_ms"] = share * kMs;
        state.counters["traffic_scripts_ms"] = (real.scripts - off.scripts) * kMs;
        state.counters["traffic_physics_ms"] = (real.physics - off.physics) * kMs;
        const double doubledShare = doubled.mean - off.mean;
        state.counters["doubled_traffic_ms"] = doubledShare * kMs;
        state.counters["doubled_scripts_ms"] = (doubled.scripts - off.scripts) * kMs;
        state.counters["doubled_physics_ms"] = (doubled.physics - off.physics) * kMs;
        state.counters["live_cars"] = real.liveCars;
        state.counters["doubled_live_cars"] = doubled.liveCars;
        state.counters["doubled_ratio"] = share > 0.0 ? doubledShare / share : 0.0;
    }
}
BENCHMARK(BM_CityTraffic)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- a running mission ----

constexpr int kMissionFrames = 6000;
// A vaccine-truck mission late enough that the order comes after the truck, in a city infested enough
// that the zombies come out every ten seconds.
constexpr int kMissionNumber = 11;
constexpr int kInfested = 950;

void StoreRunningCampaign() {
    KeyValueStore::SetInt(StoreKeys::kMission, 1);
    KeyValueStore::SetInt(StoreKeys::kRealMission, kMissionNumber);
    KeyValueStore::SetInt(StoreKeys::kInfested, kInfested);
    KeyValueStore::SetInt(StoreKeys::kExtraNpc, 1);
    KeyValueStore::SetInt(StoreKeys::kMoney, 5500);
    KeyValueStore::SetInt(StoreKeys::kIntroSeen, 1);
}

void BM_CityMission(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Engine engine{EngineOptions{.simulatedFps = 60.0f, .seed = 1}};
        Cache().Use();
        KeyValueStore::Open("");
        StoreRunningCampaign();
        if (!fs::exists(Resources::ContentPath("scenes/sandbox.json"))) {
            state.SkipWithError("no content/scenes/sandbox.json: run from the repository root");
            return;
        }
        if (!SceneManager::LoadSceneNow("sandbox")) return;
        engine.SetProfiling(true);
        std::vector<double> frames, scripts;
        frames.reserve(kMissionFrames);
        size_t mostCharacters = 0;
        state.ResumeTiming();
        for (int f = 0; f < kMissionFrames; ++f) {
            engine.ResetProfile();
            const double start = ThreadSeconds();
            engine.Step(1);
            frames.push_back(ThreadSeconds() - start);
            double s = 0.0;
            for (const char* phase : kScriptPhases) s += Sum(engine.profile(), phase);
            scripts.push_back(s);
            if (f % 60 == 0)
                mostCharacters = std::max(mostCharacters, Object::FindObjectsOfType<AI>().size());
        }
        state.PauseTiming();
        state.counters["frame_p50_ms"] = Percentile(frames, 0.50) * kMs;
        state.counters["frame_p99_ms"] = Percentile(frames, 0.99) * kMs;
        state.counters["scripts_p99_ms"] = Percentile(scripts, 0.99) * kMs;
        state.counters["most_characters"] = static_cast<double>(mostCharacters);
        const Missions* director = Object::FindObjectOfType<Missions>();
        state.counters["mission_prepared"] = director && director->posmission1 > 0 ? 1 : 0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CityMission)->Unit(benchmark::kMillisecond)->Iterations(1);
// ---- pedestrians ----
// The pedestrians' share of a frame: the city with its pedestrian handler, paths and copies switched off,
// as it is (the player's cap of live pedestrians, those near the player touched and wandering), and with
// every pedestrian the player could touch wandering at once: the cap raised to all the copies and the
// touch sphere grown over the sidewalks round the home.

constexpr int kEveryCopy = 36;
constexpr float kWideTouch = 60.0f;

void SwitchPedestriansOff(Engine&) {
    if (GameObject* root = GameObject::Find("Pedestrians")) root->SetActive(false);
}

// The player takes its cap on its first frame, so the crowd is made after it.
void CrowdThePlayer(Engine& engine) {
    engine.Step(1);
    if (GameObject* player = GameObject::Find("FPS Player"))
        if (auto* fps = player->GetComponent<FPSPlayer>()) fps->predestianmax = kEveryCopy;
    if (GameObject* touch = GameObject::Find("Player1"))
        if (auto* sphere = touch->GetComponent<SphereCollider>()) sphere->radius = kWideTouch;
    if (IndividualHandler* handler = IndividualHandler::Singleton.get())
        handler->workingDistance = kWideTouch * 2.0f;
}

int LivePedestrians(Engine& engine) {
    int live = 0;
    for (GameObject* go : engine.world().objects())
        if (auto* p = go->GetComponent<GenericIndividual>(); p && p->basePathPoint && go->activeInHierarchy())
            ++live;
    return live;
}

void BM_CityPedestrians(benchmark::State& state) {
    for (auto _ : state) {
        const FrameCost off = RunCity(state, Traffic::Real, SwitchPedestriansOff);
        const FrameCost real = RunCity(state, Traffic::Real);
        int crowd = 0;
        const FrameCost crowded = RunCity(state, Traffic::Real, [&crowd](Engine& engine) {
            CrowdThePlayer(engine);
            engine.Step(kTrafficWarmUp);
            crowd = LivePedestrians(engine);
        });
        state.counters["frame_p99_ms"] = real.p99 * kMs;
        state.counters["no_pedestrians_p99_ms"] = off.p99 * kMs;
        state.counters["pedestrians_ms"] = (real.mean - off.mean) * kMs;
        state.counters["pedestrians_scripts_ms"] = (real.scripts - off.scripts) * kMs;
        state.counters["pedestrians_physics_ms"] = (real.physics - off.physics) * kMs;
        state.counters["crowd"] = crowd;
        state.counters["crowd_ms"] = (crowded.mean - off.mean) * kMs;
        state.counters["crowd_p99_ms"] = crowded.p99 * kMs;
    }
}
BENCHMARK(BM_CityPedestrians)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
