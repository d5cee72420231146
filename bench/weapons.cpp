// One automatic weapon firing for 10 s of game time at 60 frames a second: the cost per frame of the
// weapon's frame step with its shot gate, the pellet rays into a wall of crates and the muzzle flash.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/services/LogCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

constexpr int kFps = 60;
constexpr int kSeconds = 10;

void BM_AutomaticFireTenSeconds(benchmark::State& state) {
    LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        Engine engine;
        KeyValueStore::Open("");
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
        gun->bulletsLeft = gun->bulletsPerClip = gun->bulletsToReload = 100000;
        gun->shotSpread = 0.02f;
        gun->useRecoilIncrease = true;
        gun->bulletMask = LayerMask(~0);
        engine.Step(1);
        gun->InitializeWeapon();  // taken in hand
        state.ResumeTiming();
        for (int frame = 0; frame < kFps * kSeconds; ++frame) {
            gun->Fire();
            engine.Step(1);
        }
        state.PauseTiming();
        state.counters["shots"] = 100000 - gun->bulletsLeft;
        KeyValueStore::Close();
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations() * kFps * kSeconds),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AutomaticFireTenSeconds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
