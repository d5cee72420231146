// The player cars' cost per physics step: 30 cars driving side by side on a flat road under full gas,
// each with its driving model (engine, gearbox, brakes, traction control, differential, sounds, lights
// and visible wheels) and its four wheel colliders. A frame here is one physics step; the counter gives
// the cost per car (target: well under 50 µs).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/services/LogCapture.h"
#include "game/cars/VCXCarControllerV2.h"

namespace {

constexpr int kCars = 30;
constexpr float kGearSpeeds[6] = {40.0f, 70.0f, 100.0f, 130.0f, 160.0f, 190.0f};

WheelCollider* Wheel(GameObject* car, const char* name, const Vector3& local) {
    GameObject* w = GameObject::Create(name);
    w->transform()->SetParent(car->transform(), false);
    w->transform()->SetLocalPosition(local);
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->radius = 0.35f;
    wheel->suspensionDistance = 0.3f;
    return wheel;
}

void Car(float x) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({x, 0.9f, 0});
    car->AddComponent<BoxCollider>()->size = {1.8f, 0.6f, 4.0f};
    auto* body = car->AddComponent<Rigidbody>();
    body->mass = 1500.0f;
    body->SetCenterOfMass({0, -0.3f, 0});
    auto* model = car->AddComponent<VCXCarControllerV2>();
    model->FrontLeftWheelCollider = Wheel(car, "FL", {-0.8f, -0.3f, 1.4f});
    model->FrontRightWheelCollider = Wheel(car, "FR", {0.8f, -0.3f, 1.4f});
    model->RearLeftWheelCollider = Wheel(car, "RL", {-0.8f, -0.3f, -1.4f});
    model->RearRightWheelCollider = Wheel(car, "RR", {0.8f, -0.3f, -1.4f});
    for (float g : kGearSpeeds) {
        model->gearSpeed.push_back(g);
        model->engineTorqueCurve.push_back(
            AnimationCurve({{0.0f, 1.0f}, {g * 1.2f, 0.8f}, {g * 1.5f, 0.0f}}));
    }
    model->engineRunning = true;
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
    for (int i = 0; i < kCars; ++i) Car(static_cast<float>(i) * 4.0f - kCars * 2.0f);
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

}  // namespace

BENCHMARK_MAIN();
