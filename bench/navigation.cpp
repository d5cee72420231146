// Cost of the navigation crowd per frame and of baking a city-sized mesh.
//
// Crowd: 25, 100 and 200 agents walking between random crossings of a block
// grid (a new goal for everyone every two seconds), through the engine (NavigationWorld::AfterUpdate:
// parameter sync, crowd update, write-back to transforms) and through a bare dtCrowd on the same mesh, so the
// engine's overhead shows as the ratio of the two. Targets: 100 agents within 1 ms a frame, cost linear in
// the agent count, engine overhead at most 1.15 × the bare crowd.
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/CityGridMesh.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildInput.h"
#include "engine/navigation/NavigationTestSupport.h"
#include "engine/navigation/NavigationWorld.h"

namespace {

constexpr float kStreet = bench::kGridStreet;
constexpr float kBlock = bench::kGridBlock;

// A street crossing: agents start and aim at intersections of the grid.
Vector3 RandomCrossing(float size) {
    const float pitch = kBlock + kStreet;
    const int count = static_cast<int>(size / pitch);
    float x = -size * 0.5f + kStreet * 0.5f + static_cast<float>(Random::Range(0, count)) * pitch;
    float z = -size * 0.5f + kStreet * 0.5f + static_cast<float>(Random::Range(0, count)) * pitch;
    return Vector3(x, 0, z);
}

constexpr float kCrowdCity = 200.0f;

// One engine with the crowd city baked, shared by the crowd benchmarks.
struct CrowdScene {
    NavTestFolder folder;
    Engine engine;
    NavigationWorld* world = engine.GetModule<NavigationWorld>();
    CrowdScene() {
        NavMeshSettings s;
        s.maxAgents = 256;
        world->Bake(bench::CityGrid(kCrowdCity), s);
    }
};

CrowdScene& Scene() {
    static CrowdScene scene;
    return scene;
}

// Start and goal crossings drawn once, so that both crowds walk the same ways.
struct Walks {
    std::vector<Vector3> starts;
    std::vector<std::vector<Vector3>> goals;  // per round, per agent
    explicit Walks(int agents) {
        Random::InitState(1);
        for (int i = 0; i < agents; ++i) starts.push_back(RandomCrossing(kCrowdCity));
        for (int round = 0; round < 64; ++round) {
            goals.emplace_back();
            for (int i = 0; i < agents; ++i) goals.back().push_back(RandomCrossing(kCrowdCity));
        }
    }
};

// Every agent gets a new goal this often, the same frames in both crowds.
constexpr int kFramesPerRound = 120;
constexpr float kFrame = 1.0f / 60.0f;
// A fixed number of frames, so that both crowds simulate exactly the same walks.
constexpr int kMeasuredFrames = 1200;

void BM_EngineCrowd(benchmark::State& state) {
    CrowdScene& scene = Scene();
    const int n = static_cast<int>(state.range(0));
    Walks walks(n);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("Walker");
        go->transform()->SetPosition(walks.starts[static_cast<size_t>(i)]);
        agents.push_back(go->AddComponent<NavMeshAgent>());
    }
    auto round = [&](int r) {
        for (int i = 0; i < n; ++i)
            agents[static_cast<size_t>(i)]->SetDestination(
                walks.goals[static_cast<size_t>(r % 64)][static_cast<size_t>(i)]);
    };
    round(0);
    scene.engine.time().deltaTime = kFrame;
    int frame = 0;
    for (auto _ : state) {
        scene.world->AfterUpdate();
        if (++frame % kFramesPerRound == 0) {
            state.PauseTiming();
            round(frame / kFramesPerRound);
            state.ResumeTiming();
        }
    }
    state.counters["agents_in_crowd"] = scene.world->crowdAgentCount();
    for (NavMeshAgent* a : agents) Object::DestroyImmediate(a->gameObject());
    state.SetComplexityN(n);
}
BENCHMARK(BM_EngineCrowd)
    ->Arg(25)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The same crowd driven directly, with nothing of the engine around it.
void BM_BareCrowd(benchmark::State& state) {
    CrowdScene& scene = Scene();
    const int n = static_cast<int>(state.range(0));
    Walks walks(n);
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(256, 1.0f, scene.world->navMesh());
    *crowd->getEditableFilter(0) = scene.world->FilterFor(NavMesh::AllAreas);
    dtObstacleAvoidanceParams high = *crowd->getObstacleAvoidanceParams(0);
    high.velBias = 0.5f, high.adaptiveDivs = 7, high.adaptiveRings = 3, high.adaptiveDepth = 3;
    crowd->setObstacleAvoidanceParams(3, &high);
    dtCrowdAgentParams p{};
    p.radius = 0.5f, p.height = 2.0f, p.maxAcceleration = 8.0f, p.maxSpeed = 3.5f;
    p.collisionQueryRange = 6.0f, p.pathOptimizationRange = 15.0f, p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 3;
    const Vector3 reach(2, 3, 2);
    for (int i = 0; i < n; ++i) {
        unsigned int ref = 0;
        Vector3 start;
        scene.world->FindNearest(walks.starts[static_cast<size_t>(i)], reach, -1, ref, start);
        crowd->addAgent(&start.x, &p);
    }
    auto round = [&](int r) {
        for (int i = 0; i < n; ++i) {
            unsigned int ref = 0;
            Vector3 goal;
            if (scene.world->FindNearest(walks.goals[static_cast<size_t>(r % 64)][static_cast<size_t>(i)],
                                         reach, -1, ref, goal))
                crowd->requestMoveTarget(i, ref, &goal.x);
        }
    };
    round(0);
    int frame = 0;
    for (auto _ : state) {
        crowd->update(kFrame, nullptr);
        if (++frame % kFramesPerRound == 0) {
            state.PauseTiming();
            round(frame / kFramesPerRound);
            state.ResumeTiming();
        }
    }
    dtFreeCrowd(crowd);
    state.SetComplexityN(n);
}
BENCHMARK(BM_BareCrowd)
    ->Arg(25)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// A 400 × 400 m grid of city blocks baked from scratch (no cache).
void BM_BakeCityGrid(benchmark::State& state) {
    NavTestFolder folder;
    Engine engine;
    auto* world = engine.GetModule<NavigationWorld>();
    world->SetCacheEnabled(false);
    NavMeshBuildInput city = bench::CityGrid(400.0f);
    for (auto _ : state) {
        world->Bake(city, NavMeshSettings());
        benchmark::DoNotOptimize(world->navMesh());
    }
    state.counters["tiles"] = world->lastBake().tiles;
    state.counters["polygons"] = world->lastBake().polygons;
}
BENCHMARK(BM_BakeCityGrid)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same city loaded back from the disk cache.
void BM_LoadCityGridFromCache(benchmark::State& state) {
    NavTestFolder folder;
    Engine engine;
    auto* world = engine.GetModule<NavigationWorld>();
    NavMeshBuildInput city = bench::CityGrid(400.0f);
    world->Bake(city, NavMeshSettings());
    for (auto _ : state) {
        world->Bake(city, NavMeshSettings());
        benchmark::DoNotOptimize(world->lastBake().fromCache);
    }
}
BENCHMARK(BM_LoadCityGridFromCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
