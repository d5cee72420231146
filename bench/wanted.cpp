// The wanted level's cost: every offence starts a decay chain of its own that waits 5 s at a time, so
// automatic fire at traffic leaves hundreds of waiting routines on the player. One engine frame with
// 10, 100 and 1000 chains waiting shows what they add to a frame (target: well under a millisecond at
// 1000), and one spawn-window frame of the city's sixteen spawn points with nobody to spawn shows the
// cap rules' cost.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/services/LogCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "game/npc/NPCSpawner.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

namespace {

// The player's hub alone, with the main camera that the spawn points find it through.
struct WantedPlayer {
    WantedPlayer() {
        KeyValueStore::Open("");
        GameObject* player = GameObject::Create("FPS Player");
        for (int i = 0; i < 3; ++i) player->AddComponent<AudioSource>()->playOnAwake = false;
        hub = player->AddComponent<FPSPlayer>();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->AddComponent<CameraControl>()->playerObj = player;
        engine.Step(1);
        hub->police = true;
        hub->radiopolice = true;  // past the announcement: each offence raises the level and starts a chain
    }
    ~WantedPlayer() { KeyValueStore::Close(); }

    LogCapture quiet;
    Engine engine;
    FPSPlayer* hub = nullptr;
};

void BM_FrameWithDecayChains(benchmark::State& state) {
    WantedPlayer w;
    for (int i = 0; i < state.range(0); ++i) w.hub->Updatestars();
    for (auto _ : state) w.engine.Step(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithDecayChains)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SpawnWindowFrameAtTheCaps(benchmark::State& state) {
    WantedPlayer w;
    std::vector<NPCSpawner*> spawners;
    for (int pool = NPCSpawner::kFirstBossPool; pool <= NPCSpawner::kLastZombiePool + 4; ++pool) {
        auto* s = GameObject::Create("Spawner")->AddComponent<NPCSpawner>();
        s->poolnumber = pool;
        s->assault = pool > NPCSpawner::kLastZombiePool;
        s->nocopsmg = s->assault;
        spawners.push_back(s);
    }
    w.engine.Step(1);
    w.hub->policefloat = 0.0f;  // nobody wanted and no outbreak: every cap is 0
    w.hub->activespawner = true;
    for (auto _ : state) w.engine.Step(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpawnWindowFrameAtTheCaps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
