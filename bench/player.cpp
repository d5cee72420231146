// The player's per-frame cost: the walker's frame and physics steps with its casts, the look, the
// camera controller and both bobs, for one player walking forward on a ground with 200 crates
// around (target: a few microseconds). A whole engine frame of that scene, the walker's physics step
// on a small and a large ground, and one capsule cast like the walker's ground cast are measured
// beside it: the two casts of each physics step dominate the walker's cost.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/LogCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/player/HorizontalBob.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VerticalBob.h"

namespace {

struct WalkingPlayer {
    explicit WalkingPlayer(float groundSize = 400.0f) {
        KeyValueStore::Open("");
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {groundSize, 1, groundSize};
        Random::InitState(3);
        for (int i = 0; i < 200; ++i) {
            GameObject* crate = GameObject::Create("Crate");
            crate->transform()->SetPosition(
                {Random::Range(-150.0f, 150.0f), 0.5f, Random::Range(-150.0f, 150.0f)});
            crate->AddComponent<BoxCollider>();
        }
        GameObject* player = GameObject::Create("FPS Player");
        player->SetTag("Player");
        player->SetLayer(11);
        player->transform()->SetPosition({0, 1, 0});
        player->AddComponent<Rigidbody>()->mass = 70.0f;
        player->AddComponent<CapsuleCollider>()->radius = 0.4f;
        for (int i = 0; i < 3; ++i) player->AddComponent<AudioSource>()->playOnAwake = false;
        input = player->AddComponent<InputControl>();
        player->AddComponent<FPSPlayer>();
        walker = player->AddComponent<FPSRigidBodyWalker>();
        player->AddComponent<Footsteps>();
        walker->clipMask = ~((1 << 2) | (1 << 11) | (1 << 20));
        GameObject* pivot = GameObject::Create("Look");
        look = pivot->AddComponent<SmoothMouseLook>();
        vbob = pivot->AddComponent<VerticalBob>();
        hbob = pivot->AddComponent<HorizontalBob>();
        vbob->bobbingSpeed = 10.0f;
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetParent(pivot->transform(), false);
        camera->AddComponent<Camera>();
        control = camera->AddComponent<CameraControl>();
        control->playerObj = player;
        walker->CameraObj = pivot;
        engine.Step(60);
        control->thirdPersonActive = false;
    }
    ~WalkingPlayer() { KeyValueStore::Close(); }

    LogCapture quiet;  // the rig lacks the hub's heads-up companions; their warnings are expected
    Engine engine;
    InputControl* input = nullptr;
    FPSRigidBodyWalker* walker = nullptr;
    SmoothMouseLook* look = nullptr;
    VerticalBob* vbob = nullptr;
    HorizontalBob* hbob = nullptr;
    CameraControl* control = nullptr;
};

// The player's own components, called once each as one frame with one physics step calls them.
void BM_WalkerAndCameraFrame(benchmark::State& state) {
    WalkingPlayer scene;
    scene.input->moveY = 1.0f;
    scene.input->lookX = 0.2f;
    for (auto _ : state) {
        scene.walker->FixedUpdate();
        scene.walker->Update();
        scene.look->Update();
        scene.control->Update();
        scene.vbob->Update();
        scene.hbob->Update();
    }
    benchmark::DoNotOptimize(scene.walker->velocityChange);
}
BENCHMARK(BM_WalkerAndCameraFrame)->Unit(benchmark::kMicrosecond);

// Only the walker's physics step: the forward sweep, the ground cast and the steering.
void BM_WalkerPhysicsStep(benchmark::State& state) {
    WalkingPlayer scene(static_cast<float>(state.range(0)));
    scene.input->moveY = 1.0f;
    for (auto _ : state) scene.walker->FixedUpdate();
    benchmark::DoNotOptimize(scene.walker->velocityChange);
}
BENCHMARK(BM_WalkerPhysicsStep)->Arg(400)->Arg(40)->Unit(benchmark::kMicrosecond);

// A whole headless engine frame of the scene with the player walking, physics included.
void BM_EngineFrameWithWalkingPlayer(benchmark::State& state) {
    WalkingPlayer scene;
    for (auto _ : state) {
        scene.engine.Step(1);
        scene.input->moveY = 1.0f;
    }
}
BENCHMARK(BM_EngineFrameWithWalkingPlayer)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One capsule cast like the walker's ground cast, in the same scene, for comparison.
void BM_GroundCastAlone(benchmark::State& state) {
    WalkingPlayer scene;
    const Vector3 p1(0, 1, 0);
    RaycastHit hit;
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::CapsuleCast(p1, p1 + Vector3::up * 0.32f, 0.36f, Vector3::down, hit,
                                                      0.9f, ~((1 << 2) | (1 << 11) | (1 << 20)),
                                                      QueryTriggerInteraction::Ignore));
}
BENCHMARK(BM_GroundCastAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
