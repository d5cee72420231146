// Cost of hunting characters per frame: 50 and 100 zombies hunting the player across a city-sized block
// grid, each with its agent, its 0.2 s tick, its attack loop, its sight casts and its strikes. One iteration
// is one whole engine frame (routines, navigation crowd, physics), measured after the characters have come
// to life. Targets: 100 characters within 1 ms a frame on one core, and twice the characters at most 2.1 ×
// the time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/CityGridMesh.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildInput.h"
#include "engine/navigation/NavigationTestSupport.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/NPCAttack.h"
#include "game/npc/NPCRegistry.h"

namespace {

constexpr float kStreet = bench::kGridStreet;
constexpr float kBlock = bench::kGridBlock;
constexpr float kCity = 320.0f;
constexpr float kHuntRadius = 90.0f;  // characters start within the near band around the player
constexpr int kCharacterLayer = 13;
constexpr int kPlayerLayer = 11;
constexpr int kWarmUpFrames = 180;  // the spawn step and the first passes
constexpr int kMeasuredFrames = 1200;

// A street point within `radius` of the player at the centre crossing.
Vector3 StreetPoint(float radius) {
    const float pitch = kBlock + kStreet;
    const float origin = -kCity * 0.5f + kStreet * 0.5f;
    for (;;) {
        const float x =
            origin + static_cast<float>(Random::Range(0, static_cast<int>(kCity / pitch))) * pitch;
        const float z = Random::Range(-radius, radius);
        if (std::fabs(x) < radius && Vector3(x, 0, z).magnitude() < radius)
            return Random::value() < 0.5f ? Vector3(x, 0, z) : Vector3(z, 0, x);
    }
}

GameObject* Player() {
    GameObject* player = GameObject::Create("Player");
    player->SetLayer(kPlayerLayer);
    const float pitch = kBlock + kStreet;
    const float centre =
        -kCity * 0.5f + kStreet * 0.5f + static_cast<float>(static_cast<int>(kCity / pitch) / 2) * pitch;
    player->transform()->SetPosition(Vector3(centre, 1, centre));
    auto* capsule = player->AddComponent<CapsuleCollider>();
    capsule->height = 2.0f;
    capsule->radius = 0.4f;
    return player;
}

void Hunter(GameObject* player, float radius) {
    GameObject* go = GameObject::Create("Zombie");
    go->SetActive(false);
    go->SetLayer(kCharacterLayer);
    go->transform()->SetPosition(player->transform()->position() + StreetPoint(radius) - Vector3(0, 1, 0));
    auto* body = go->AddComponent<CapsuleCollider>();
    body->center = Vector3(0, 1, 0);
    body->height = 2.0f;
    body->radius = 0.4f;
    go->AddComponent<NavMeshAgent>();
    auto* damage = go->AddComponent<CharacterDamage>();
    damage->hitPoints = damage->initialHitPoints = 200.0f;
    go->AddComponent<NPCAttack>()->isMeleeAttack = true;
    AI* ai = go->AddComponent<AI>();
    ai->playerObj = player;
    ai->zombie = true;
    ai->huntPlayer = true;
    ai->factionNum = 2;
    ai->walkSpeed = 1.5f;
    ai->shootRange = 1.8f;
    go->SetActive(true);
}

void Hunt(benchmark::State& state, float radius) {
    NavTestFolder folder;
    Engine engine;
    NavigationWorld* world = engine.GetModule<NavigationWorld>();
    NavMeshSettings settings;
    settings.maxAgents = 256;
    world->Bake(bench::CityGrid(kCity), settings);
    Random::InitState(7);
    const int n = static_cast<int>(state.range(0));
    GameObject::Create("NPC Manager")->AddComponent<NPCRegistry>();
    GameObject* player = Player();
    for (int i = 0; i < n; ++i) Hunter(player, radius);
    engine.Step(kWarmUpFrames);
    for (auto _ : state) engine.Step(1);
    state.counters["agents_in_crowd"] = world->crowdAgentCount();
    state.SetComplexityN(n);
}
void BM_HuntingCharacters(benchmark::State& state) {
    Hunt(state, kHuntRadius);
}
BENCHMARK(BM_HuntingCharacters)
    ->Arg(50)
    ->Arg(100)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
