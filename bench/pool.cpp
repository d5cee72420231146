// The object pool's hand-out and give-back per object, and one positional sound through the pool's
// sound players (target: about a microsecond each; no object is created per call).
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/PlayAudioAtPos.h"
#include "game/player/TempAudioTimer.h"

namespace {

constexpr int kRingSize = 32;

// A pool whose index 0 holds sound players and index 1 crates, filled by one engine frame.
struct FilledPool {
    FilledPool() {
        GameObject* player = GameObject::Create("Sound player");
        auto* timer = player->AddComponent<TempAudioTimer>();
        timer->aSource = player->AddComponent<AudioSource>();
        player->SetActive(false);
        GameObject* crate = GameObject::Create("Crate");
        crate->AddComponent<BoxCollider>();
        crate->SetActive(false);
        pool = GameObject::Create("Object pool")->AddComponent<KelObjectPool>();
        pool->objRegistry.resize(2);
        pool->objRegistry[0].template_ = player;
        pool->objRegistry[0].poolSize = kRingSize;
        pool->objRegistry[1].template_ = crate;
        pool->objRegistry[1].poolSize = kRingSize;
        engine.Step(1);
    }
    Engine engine;
    KelObjectPool* pool = nullptr;
};

void BM_PoolHandOutAndGiveBack(benchmark::State& state) {
    FilledPool f;
    float x = 0.0f;
    for (auto _ : state) {
        GameObject* obj = f.pool->SpawnPooledObj(1, Vector3(x, 0, 0), Quaternion::identity);
        f.pool->RecyclePooledObj(1, obj);
        x += 0.01f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolHandOutAndGiveBack);

void BM_PlayClipAt(benchmark::State& state) {
    FilledPool f;
    AudioClip* clip = AudioClip::Create("blip", 2205, 1, 22050);
    float x = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayAudioAtPos::PlayClipAt(clip, Vector3(x, 0, 0), 0.75f, 1.0f));
        x += 0.01f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayClipAt);

}  // namespace

BENCHMARK_MAIN();
