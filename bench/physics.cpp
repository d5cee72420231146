// Physics costs the game pays every frame: ray queries against a city-sized
// static scene (against Bullet's own ray test in the same world, target
// overhead <= 1.15x), the short ray, sphere and capsule casts every character
// makes each step in a city block on a terrain (target: a few microseconds
// each), a step with 200 loose bodies, a step with 30 cars, and the wheel work
// of one car's step (cruising, locked by the brake, spinning), and a step of a
// city whose thousands of trigger points and buildings stand still round a few
// moving bodies (what the step pays for the colliders that do not move).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/services/LogCapture.h"

namespace {

void AddGround() {
    GameObject* g = GameObject::Create("Ground");
    g->transform()->SetPosition({0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->size = {1000, 1, 1000};
}

// 1 000 boxes (or spheres) on a 32 x 32 grid, 10 m apart, of varied heights.
// Boxes are what the city is made of; we solve rays against them exactly,
// so the sphere scene is the like-for-like measure of our overhead.
struct StaticScene {
    explicit StaticScene(bool spheres) : engine() {
        for (int i = 0; i < 1000; ++i) {
            GameObject* go = GameObject::Create("Block");
            float h = 2.0f + static_cast<float>(i % 7);
            go->transform()->SetPosition({static_cast<float>(i % 32) * 10.0f - 160.0f, h * 0.5f,
                                          static_cast<float>(i / 32) * 10.0f - 160.0f});
            if (spheres)
                go->AddComponent<SphereCollider>()->radius = h * 0.5f;
            else
                go->AddComponent<BoxCollider>()->size = {4, h, 4};
        }
        engine.Step(3);
        for (int i = 0; i < 256; ++i) {
            Vector3 from(Random::Range(-170.0f, 170.0f), Random::Range(1.0f, 8.0f),
                         Random::Range(-170.0f, 170.0f));
            Vector3 dir =
                Vector3(Random::Range(-1.0f, 1.0f), Random::Range(-0.2f, 0.0f), Random::Range(-1.0f, 1.0f));
            origins.push_back(from);
            directions.push_back(dir.normalized());
        }
    }
    Engine engine;
    std::vector<Vector3> origins, directions;
};

std::unique_ptr<StaticScene>& SceneHolder() {
    static std::unique_ptr<StaticScene> scene;
    return scene;
}

// One engine at a time: the scene of the running benchmark replaces the last one.
StaticScene& Scene(bool spheres) {
    static bool builtSpheres = false;
    auto& scene = SceneHolder();
    if (!scene || builtSpheres != spheres) {
        scene.reset();
        scene = std::make_unique<StaticScene>(spheres);
        builtSpheres = spheres;
    }
    return *scene;
}

void BM_Raycast(benchmark::State& state) {
    StaticScene& s = Scene(state.range(0) != 0);
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += Physics::Raycast(s.origins[i], s.directions[i], hit, 200.0f) ? 1 : 0;
        i = (i + 1) % s.origins.size();
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// The same rays straight into Bullet, without our filtering and result mapping.
void BM_BulletRayTest(benchmark::State& state) {
    StaticScene& s = Scene(state.range(0) != 0);
    btDiscreteDynamicsWorld& world = PhysicsWorld::current()->bulletWorld();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        btVector3 from(s.origins[i].x, s.origins[i].y, s.origins[i].z);
        Vector3 end = s.origins[i] + s.directions[i] * 200.0f;
        btVector3 to(end.x, end.y, end.z);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        world.rayTest(from, to, cb);
        hits += cb.hasHit() ? 1 : 0;
        i = (i + 1) % s.origins.size();
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
// Pairs run back to back on the same scene.
BENCHMARK(BM_Raycast)->ArgName("spheres")->Arg(0);
BENCHMARK(BM_BulletRayTest)->ArgName("spheres")->Arg(0);
BENCHMARK(BM_Raycast)->ArgName("spheres")->Arg(1);
BENCHMARK(BM_BulletRayTest)->ArgName("spheres")->Arg(1);

// 2 000 static boxes, 6 m apart, standing on a gently rolling 600 x 600 m terrain, with
// 256 character positions between them: the casts start in the open, a little above the ground.
struct CityBlock {
    CityBlock() {
        Random::InitState(11);
        auto* data = World::current().CreateAsset<TerrainData>();
        data->SetHeightmapResolution(kSamples);
        data->SetSize({kExtent, kRelief, kExtent});
        TerrainData::Heights heights(kSamples, std::vector<float>(kSamples));
        for (int z = 0; z < kSamples; ++z)
            for (int x = 0; x < kSamples; ++x)
                heights[z][x] = 0.5f + 0.5f * std::sin(static_cast<float>(x) * 0.2f) *
                                           std::cos(static_cast<float>(z) * 0.2f);
        data->SetHeights(0, 0, heights);
        GameObject* ground = GameObject::Create("Terrain");
        ground->transform()->SetPosition({-kExtent * 0.5f, -kRelief, -kExtent * 0.5f});
        ground->AddComponent<TerrainCollider>()->terrainData = data;
        for (int i = 0; i < kBoxes; ++i) {
            GameObject* go = GameObject::Create("Block");
            float h = 2.0f + static_cast<float>(i % 7);
            go->transform()->SetPosition({static_cast<float>(i % 45) * kSpacing - 135.0f, h * 0.5f,
                                          static_cast<float>(i / 45) * kSpacing - 135.0f});
            go->AddComponent<BoxCollider>()->size = {3, h, 3};
        }
        engine.Step(3);
        for (int i = 0; i < 256; ++i) {
            // Centred between four blocks, so every cast starts clear of them.
            Vector3 at(static_cast<float>(Random::Range(0, 44)) * kSpacing - 132.0f, 1.0f,
                       static_cast<float>(Random::Range(0, 44)) * kSpacing - 132.0f);
            RaycastHit ground;
            if (Physics::Raycast(at + Vector3::up * 20.0f, Vector3::down, ground, 40.0f))
                at.y = ground.point.y + 0.5f;
            origins.push_back(at);
            float angle = Random::Range(0.0f, 6.2831853f);
            headings.push_back(Vector3(std::cos(angle), 0, std::sin(angle)));
        }
    }
    static constexpr int kBoxes = 2000;
    static constexpr int kSamples = 129;
    static constexpr float kExtent = 600.0f;
    static constexpr float kRelief = 1.0f;
    static constexpr float kSpacing = 6.0f;
    LogCapture quiet;  // the terrain collider warns that it has no data until it is given some
    Engine engine;
    std::vector<Vector3> origins, headings;
};

enum CastKind { kRayDown, kRayAhead, kSphereDown, kSphereAhead, kCapsuleDown, kCapsuleAhead };

// One cast a character makes each step: down to the ground or ahead towards the blocks.
void BM_CharacterCast(benchmark::State& state) {
    SceneHolder().reset();
    CityBlock city;
    const auto kind = static_cast<CastKind>(state.range(0));
    constexpr float kRadius = 0.36f, kReach = 2.0f;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Vector3& at = city.origins[i];
        Vector3 dir = kind % 2 ? city.headings[i] : Vector3::down;
        RaycastHit hit;
        bool found = false;
        switch (kind) {
            case kRayDown:
            case kRayAhead:
                found = Physics::Raycast(at, dir, hit, kReach);
                break;
            case kSphereDown:
            case kSphereAhead:
                found = Physics::SphereCast(at, kRadius, dir, hit, kReach);
                break;
            case kCapsuleDown:
            case kCapsuleAhead:
                found = Physics::CapsuleCast(at, at + Vector3::up * 0.9f, kRadius, dir, hit, kReach);
                break;
        }
        hits += found ? 1 : 0;
        i = (i + 1) % city.origins.size();
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CharacterCast)
    ->ArgName("ray0_1_sphere2_3_capsule4_5_down_ahead")
    ->DenseRange(kRayDown, kCapsuleAhead)
    ->Unit(benchmark::kMicrosecond);

// The neighbours a character looks for each step.
void BM_CharacterOverlapSphere(benchmark::State& state) {
    SceneHolder().reset();
    CityBlock city;
    size_t i = 0, found = 0;
    for (auto _ : state) {
        found += Physics::OverlapSphere(city.origins[i], 4.0f).size();
        i = (i + 1) % city.origins.size();
    }
    state.counters["perQuery"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CharacterOverlapSphere)->Unit(benchmark::kMicrosecond);

void BM_Step200Bodies(benchmark::State& state) {
    SceneHolder().reset();
    EngineOptions o;
    o.simulatedFps = 50.0f;
    Engine engine(o);
    AddGround();
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("Body");
        go->transform()->SetPosition({static_cast<float>(i % 10) * 1.5f,
                                      1.0f + static_cast<float>(i / 10) * 1.2f,
                                      static_cast<float>(i % 7) * 0.3f});
        if (i % 2)
            go->AddComponent<BoxCollider>();
        else
            go->AddComponent<SphereCollider>();
        go->AddComponent<Rigidbody>()->sleepThreshold = 0.0f;  // keep them all awake
    }
    engine.Step(5);
    for (auto _ : state) engine.Step(1);
}
BENCHMARK(BM_Step200Bodies)->Unit(benchmark::kMicrosecond);

// 2 000 trigger spheres (the sidewalks' path points), 1 000 static blocks and 20 kinematic boxes moved
// by script every step, over a ground, none touching another: nothing but the kinematic boxes moves.
void BM_StepStillTriggers(benchmark::State& state) {
    SceneHolder().reset();
    EngineOptions o;
    o.simulatedFps = 50.0f;
    Engine engine(o);
    AddGround();
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = GameObject::Create("Point");
        go->transform()->SetPosition(
            {static_cast<float>(i % 50) * 6.0f - 150.0f, 3.5f, static_cast<float>(i / 50) * 6.0f - 120.0f});
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 0.5f;
    }
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = GameObject::Create("Block");
        go->transform()->SetPosition(
            {static_cast<float>(i % 32) * 10.0f - 157.0f, 1.0f, static_cast<float>(i / 32) * 10.0f - 157.0f});
        go->AddComponent<BoxCollider>()->size = {3, 2, 3};
    }
    std::vector<Transform*> movers;
    for (int i = 0; i < 20; ++i) {
        GameObject* go = GameObject::Create("Mover");
        go->transform()->SetPosition({static_cast<float>(i) * 4.0f, 0.6f, 8.0f});
        go->AddComponent<BoxCollider>()->size = {2, 1, 4};
        go->AddComponent<Rigidbody>()->isKinematic = true;
        movers.push_back(go->transform());
    }
    engine.Step(5);
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.1f;
        for (Transform* t : movers) t->SetPosition(t->position() + Vector3(0, 0, std::sin(x) * 0.2f));
        engine.Step(1);
    }
}
BENCHMARK(BM_StepStillTriggers)->Unit(benchmark::kMicrosecond);

// A one-tonne box car on four wheels at `position`; its wheels are appended to `wheels`.
Rigidbody* AddCar(const Vector3& position, std::vector<WheelCollider*>& wheels) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition(position);
    car->AddComponent<BoxCollider>()->size = {1.8f, 0.6f, 4.0f};
    auto* body = car->AddComponent<Rigidbody>();
    body->mass = 1000.0f;
    for (int i = 0; i < 4; ++i) {
        GameObject* w = GameObject::Create("Wheel");
        w->transform()->SetParent(car->transform(), false);
        w->transform()->SetLocalPosition({i % 2 ? 0.8f : -0.8f, -0.3f, i < 2 ? 1.4f : -1.4f});
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->radius = 0.35f;
        wheel->suspensionDistance = 0.3f;
        wheels.push_back(wheel);
    }
    return body;
}

void BM_Step30Cars(benchmark::State& state) {
    SceneHolder().reset();
    EngineOptions o;
    o.simulatedFps = 50.0f;
    Engine engine(o);
    AddGround();
    std::vector<WheelCollider*> wheels;
    for (int c = 0; c < 30; ++c)
        AddCar({static_cast<float>(c % 6) * 8.0f, 0.9f, static_cast<float>(c / 6) * 10.0f}, wheels);
    engine.Step(5);
    for (WheelCollider* w : wheels) w->motorTorque = 200.0f;  // driving, so nothing sleeps
    for (auto _ : state) engine.Step(1);
}
BENCHMARK(BM_Step30Cars)->Unit(benchmark::kMicrosecond);

// The four wheels of one car working out one step: suspension ray, tyre and spin solve.
// The body is not pushed, so every iteration solves the same state.
void BM_CarWheelStep(benchmark::State& state) {
    SceneHolder().reset();
    EngineOptions o;
    o.simulatedFps = 50.0f;
    Engine engine(o);
    AddGround();
    std::vector<WheelCollider*> wheels;
    Rigidbody* body = AddCar({0, 0.9f, 0}, wheels);
    engine.Step(50);
    for (WheelCollider* w : wheels) w->motorTorque = 300.0f;
    engine.Step(100);  // rolling at speed
    enum { kCruise, kLocked, kSpinning };
    for (WheelCollider* w : wheels) {
        w->motorTorque = state.range(0) == kSpinning ? 5000.0f : state.range(0) == kCruise ? 200.0f : 0.0f;
        w->brakeTorque = state.range(0) == kLocked ? 1e6f : 0.0f;
    }
    btDiscreteDynamicsWorld& world = PhysicsWorld::current()->bulletWorld();
    for (WheelCollider* w : wheels) w->CaptureMount(*body);
    for (auto _ : state)
        for (WheelCollider* w : wheels) w->Simulate(world, *body, 0.02f, 4);
}
BENCHMARK(BM_CarWheelStep)->ArgName("cruise0_locked1_spinning2")->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
