// One automatic weapon firing for 10 s of game time at 60 frames a second: the cost per frame of the
// weapon's frame step with its shot gate, the pellet rays into a wall of crates and the muzzle flash; and
// the same with every shot ejecting a spent shell from the pool onto the ground.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/LogCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "game/npc/KelObjectPool.h"
#include "game/weapons/ShellEjection.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

constexpr int kFps = 60;
constexpr int kSeconds = 10;
constexpr int kRounds = 100000;

// A rifle under a camera before a wall of crates; with `shells`, a floor and a pool of spent shells.
WeaponBehavior* BuildRange(bool shells) {
    Random::InitState(5);
    for (int i = 0; i < 40; ++i) {
        GameObject* crate = GameObject::Create("Crate");
        crate->transform()->SetPosition({Random::Range(-3.0f, 3.0f), Random::Range(0.0f, 3.0f), 8.0f});
        crate->AddComponent<BoxCollider>();
    }
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 1.6f, 0});
    camera->AddComponent<Camera>();
    GameObject* root = GameObject::Create("Weapons");
    root->transform()->SetParent(camera->transform(), false);
    for (int i = 0; i < 3; ++i) root->AddComponent<AudioSource>()->playOnAwake = false;
    GameObject* slot = GameObject::Create("Rifle");
    slot->transform()->SetParent(root->transform(), false);
    WeaponBehavior* gun = slot->AddComponent<WeaponBehavior>();
    gun->weaponObj = root;
    gun->bulletsLeft = gun->bulletsPerClip = gun->bulletsToReload = kRounds;
    gun->shotSpread = 0.02f;
    gun->useRecoilIncrease = true;
    gun->bulletMask = LayerMask(~0);
    if (shells) {
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = Vector3(50, 1, 50);
        GameObject* shell = GameObject::Create("Shell");
        shell->AddComponent<Rigidbody>()->mass = 0.1f;
        shell->AddComponent<BoxCollider>()->size = Vector3(0.012f, 0.012f, 0.035f);
        shell->AddComponent<ShellEjection>();
        shell->SetActive(false);
        auto* pool = GameObject::Create("Object pool")->AddComponent<KelObjectPool>();
        pool->objRegistry.resize(2);
        pool->objRegistry[1].template_ = shell;
        pool->objRegistry[1].poolSize = 12;
        GameObject* port = GameObject::Create("Ejection Port");
        port->transform()->SetParent(slot->transform(), false);
        port->transform()->SetLocalPosition({0.15f, -0.1f, 0.3f});
        gun->spawnShell = true;
        gun->shellRBPoolIndex = 1;
        gun->shellEjectPosition = port->transform();
    }
    return gun;
}

void AutomaticFireTenSeconds(benchmark::State& state, bool shells) {
    LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        Engine engine;
        KeyValueStore::Open("");
        WeaponBehavior* gun = BuildRange(shells);
        engine.Step(1);
        gun->InitializeWeapon();  // taken in hand
        state.ResumeTiming();
        for (int frame = 0; frame < kFps * kSeconds; ++frame) {
            gun->Fire();
            engine.Step(1);
        }
        state.PauseTiming();
        state.counters["shots"] = kRounds - gun->bulletsLeft;
        KeyValueStore::Close();
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations() * kFps * kSeconds),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AutomaticFireTenSeconds(benchmark::State& state) {
    AutomaticFireTenSeconds(state, false);
}
BENCHMARK(BM_AutomaticFireTenSeconds)->Unit(benchmark::kMillisecond);

void BM_AutomaticFireWithShells(benchmark::State& state) {
    AutomaticFireTenSeconds(state, true);
}
BENCHMARK(BM_AutomaticFireWithShells)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
