// Cost of the framework motorbike and helicopter: ten of one kind running, one physics step per frame.
// items_per_second counts vehicle steps, so its inverse is the cost of one vehicle for one step.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/CarTestScene.h"
#include "game/framework/vehicles/HelicopterController.h"
#include "game/framework/vehicles/MotorbikeTestScene.h"

namespace {

// BuildHelicopter and the bike builder get indices 0 to 9, and Run multiplies its iterations by
// the same constant, so the item rate stays per vehicle if this changes.
constexpr int kVehicles = 10;
// At the 50 frames a second set in Run, this is 2 s of simulated time before timing starts.
constexpr int kWarmUpFrames = 100;

void BuildHelicopter(int i) {
    GameObject* object = GameObject::Create("Helicopter" + std::to_string(i));
    // Boxes 2 wide placed 12 apart leave gaps of 10, so neighbours do not start in contact.
    object->transform()->SetPosition({i * 12.0f, 10.0f, 0});
    object->AddComponent<BoxCollider>()->size = {2, 2, 6};
    auto* body = object->AddComponent<Rigidbody>();
    body->mass = 1000.0f;
    body->drag = 1.0f;
    auto* copter = object->AddComponent<HelicopterController>();
    copter->mainRigidBody = body;
    copter->SetEngineForce(12.0f);
}

// The builder is a plain function pointer, so a lambda passed here cannot capture anything.
void Run(benchmark::State& state, void (*build)(int)) {
    Engine engine(EngineOptions{.simulatedFps = 50.0f});
    // A fixed seed gives every run the same random sequence.
    Random::InitState(3);
    cartest::BuildGround();
    for (int i = 0; i < kVehicles; ++i) build(i);
    // Held through the warm-up and the timed loop; the manager is static, so the button is
    // released afterwards rather than left down for the next benchmark.
    ZORCrossPlatformInputManager::SetButtonDown("Accel");
    engine.Step(kWarmUpFrames);
    for (auto _ : state) engine.Step(1);
    ZORCrossPlatformInputManager::SetButtonUp("Accel");
    state.SetItemsProcessed(state.iterations() * kVehicles);
}

void BM_TenMotorbikesAtFullThrottle(benchmark::State& state) {
    Run(state, [](int i) {
        biketest::BuildBike({.position = {i * 4.0f, 0.75f, 0}, .name = "Bike" + std::to_string(i)});
    });
}
// A fixed 500 iterations times the same 10 s of simulated motion on every run.
BENCHMARK(BM_TenMotorbikesAtFullThrottle)->Unit(benchmark::kMicrosecond)->Iterations(500);

void BM_TenHelicoptersHovering(benchmark::State& state) {
    Run(state, BuildHelicopter);
}
BENCHMARK(BM_TenHelicoptersHovering)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

BENCHMARK_MAIN();
