// Cost of the framework car's drivers: 8 cars lapping a ring of waypoints, one
// physics step per frame. items_per_second counts car steps, so its inverse is
// the cost of one car for one step (drive, wheels, probes, triggers).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/framework/vehicles/CarManager.h"
#include "game/framework/vehicles/CarTestScene.h"
#include "game/framework/vehicles/InGameHudManager.h"

namespace {

constexpr int kWayPoints = 16;
constexpr float kRadius = 80.0f;
constexpr int kWarmUpFrames = 250;

void BuildCircuit() {
    cartest::BuildGround();
    for (int i = 0; i < kWayPoints; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kWayPoints;
        cartest::BuildWayPoint(i, {kRadius * std::sin(a), 0.5f, kRadius * std::cos(a)});
    }
    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<InGameHudManager>();
    managers->AddComponent<CarManager>();
}

void BuildDrivers(int count) {
    for (int i = 0; i < count; ++i) {
        // Spread round the ring, each facing along it.
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        cartest::CarOptions options;
        options.position = {(kRadius - 2.0f) * std::sin(a), 0.9f, (kRadius - 2.0f) * std::cos(a)};
        options.heading = a * Mathf::Rad2Deg + 90.0f;
        options.withDriver = true;
        options.name = "Driver" + std::to_string(i);
        CarController* car = cartest::BuildCar(options);
        car->TopSpeed = 30.0f;
        car->MaximumSteerAngle = 25.0f;
    }
}

void RunCircuit(benchmark::State& state, int cars) {
    Engine engine(EngineOptions{.simulatedFps = 50.0f});
    Random::InitState(3);
    BuildCircuit();
    BuildDrivers(cars);
    engine.Step(kWarmUpFrames);  // every car up to speed
    for (auto _ : state) engine.Step(1);
    state.SetItemsProcessed(state.iterations() * cars);
    state.counters["cars"] = static_cast<double>(cars);
}

void BM_EightDriversOnTheCircuit(benchmark::State& state) {
    RunCircuit(state, 8);
}
BENCHMARK(BM_EightDriversOnTheCircuit)->Unit(benchmark::kMicrosecond);

// The same circuit without cars: what a step costs before any driver.
void BM_EmptyCircuit(benchmark::State& state) {
    RunCircuit(state, 0);
}
BENCHMARK(BM_EmptyCircuit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
