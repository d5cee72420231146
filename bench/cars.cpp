// The player cars' cost per physics step: 30 cars driving under full gas, each with its driving model
// (engine, gearbox, brakes, traction control, differential, sounds, lights and visible wheels) and its
// four wheel colliders; first side by side on a flat road, then in two lanes on the city's roads among
// all the city's colliders. A frame here is one physics step; the counter gives the cost per car
// (target: well under 50 µs). The city run subtracts the same frames of the city without the cars.
// Run from the repository root (or set DEADCITY_CONTENT).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/services/LogCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "game/cars/PlayerCarBuild.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/city/CityLayout.h"

namespace {

constexpr int kCars = 30;
constexpr int kBaselineSteps = 300;
constexpr double kMicro = 1e6;

void Car(const Vector3& at) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition(at);
    car->AddComponent<BoxCollider>()->size = {1.8f, 0.6f, 4.0f};
    auto* body = car->AddComponent<Rigidbody>();
    body->mass = 1500.0f;
    body->SetCenterOfMass({0, -0.3f, 0});
    PlayerCarBuild::Equip(car, car, {})->engineRunning = true;
}

void BM_ThirtyCarsDriving(benchmark::State& state) {
    LogCapture quiet;
    EngineOptions options;
    options.simulatedFps = 50.0f;
    Engine engine(options);
    Random::InitState(5);
    GameObject* road = GameObject::Create("Road");
    road->transform()->SetPosition({0, -0.5f, 0});
    road->AddComponent<BoxCollider>()->size = {kCars * 4.0f + 20.0f, 1, 20000};
    for (int i = 0; i < kCars; ++i) Car({static_cast<float>(i) * 4.0f - kCars * 2.0f, 0.9f, 0});
    engine.Step(50);
    Input::SetScriptedKey(KeyCode::W, true);
    engine.Step(100);  // under way, changing gears
    for (auto _ : state) engine.Step(1);
    Input::SetScriptedKey(KeyCode::W, false);
    // Seconds per car and physics step.
    state.counters["per_car"] = benchmark::Counter(
        kCars, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThirtyCarsDriving)->Unit(benchmark::kMicrosecond)->Iterations(1000);

double MeanStepSeconds(Engine& engine, int steps) {
    const auto start = std::chrono::steady_clock::now();
    engine.Step(steps);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / steps;
}

void BM_ThirtyCarsOnCityRoads(benchmark::State& state) {
    LogCapture quiet;
    if (!std::filesystem::exists(Resources::ContentPath("scenes/sandbox.json"))) {
        state.SkipWithError("no content/scenes/sandbox.json: run from the repository root");
        return;
    }
    Engine engine{EngineOptions{.simulatedFps = 50.0f, .seed = 5}};
    // The navigation cache goes to a scratch folder, never the player's data.
    Application::SetPersistentDataPath((std::filesystem::temp_directory_path() / "bench-cars").string());
    KeyValueStore::Open("");
    if (!SceneManager::LoadSceneNow("sandbox")) {
        state.SkipWithError("the city did not load");
        return;
    }
    engine.Step(100);
    const double withoutCars = MeanStepSeconds(engine, kBaselineSteps);
    // Two lanes northbound on the second road along z, one car every 12 m.
    const CityLayout layout = CityLayout::Plan(CityParameters{});
    const float road = layout.roadLines[1];
    const float lane = layout.params.laneWidth * 0.5f;
    for (int i = 0; i < kCars; ++i)
        Car({road + (i % 2 == 0 ? lane : lane * 3.0f), 1.0f, layout.grid.minZ + 20.0f + 12.0f * (i / 2)});
    engine.Step(50);
    Input::SetScriptedKey(KeyCode::W, true);
    engine.Step(100);
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(1);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Input::SetScriptedKey(KeyCode::W, false);
    const double withCars = total / static_cast<double>(state.iterations());
    state.counters["city_step_us"] = withoutCars * kMicro;
    state.counters["per_car_us"] = (withCars - withoutCars) / kCars * kMicro;
}
BENCHMARK(BM_ThirtyCarsOnCityRoads)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
