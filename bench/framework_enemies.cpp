// Cost of a frame with 100 framework enemies on a navigation mesh: four respawners of 25 zombies chase a
// player standing in the middle of a 100 × 100 m field; one zombie is killed every half second and comes
// back two seconds later, so deaths, bursts and resurrections are part of the frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildInput.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/LogCapture.h"
#include "game/framework/combat/AnimatedEnemy.h"
#include "game/framework/combat/EnemyKillerElement.h"
#include "game/framework/combat/EnemyRespawner.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/MeatPiece.h"

namespace {

constexpr int kFps = 50;
constexpr int kRespawners = 4;
constexpr int kPerRespawner = 25;
// 50 / 2 = 25 frames, half a simulated second.
constexpr int kFramesBetweenKills = kFps / 2;

// The position is relative to the parent: passing false keeps the child's local placement instead
// of its world placement.
GameObject* Child(GameObject* parent, const char* name, const Vector3& at) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(at);
    return child;
}

// The zombie the respawners copy: agent, capsule, a body, the attack trigger and two gibs.
AnimatedEnemy* ZombieTemplate() {
    GameObject* go = GameObject::Create("Zombie");
    // Switched off before its components are added, so the template itself stays out of the chase
    // and is not one of the 100.
    go->SetActive(false);
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->radius = 0.4f;
    agent->baseOffset = 0.9f;
    go->AddComponent<CapsuleCollider>();
    Child(go, "Character", Vector3::zero);
    GameObject* trigger = Child(go, "EnemyKillerElement", Vector3(0, 0.3f, 0.6f));
    trigger->AddComponent<BoxCollider>()->isTrigger = true;
    trigger->AddComponent<EnemyKillerElement>();
    for (const char* name : {"MeatPiece 1", "MeatPiece 2"}) {
        GameObject* piece = Child(go, name, Vector3(0, 0.5f, 0));
        piece->AddComponent<BoxCollider>()->size = Vector3(0.25f, 0.25f, 0.25f);
        piece->AddComponent<Rigidbody>();
        piece->AddComponent<MeatPiece>();
    }
    return go->AddComponent<AnimatedEnemy>();
}

// Each iteration is one engine frame, and every 25th also tries to kill one random zombie inside
// the timed loop. Setup and a one-second run-in come before timing, and the survivors are counted
// after it.
void BM_HundredFrameworkEnemies(benchmark::State& state) {
    // Declared before the engine, so it is destroyed after it and still exists while the engine
    // shuts down.
    LogCapture quiet;
    Engine engine{EngineOptions{.simulatedFps = static_cast<float>(kFps)}};
    // A fixed seed starts the random draws from the same state on every run.
    Random::InitState(3);
    NavMeshBuildInput ground;
    ground.AddGround(Vector3::zero, 100.0f, 100.0f);
    NavMeshSettings settings;
    settings.cellSize = 0.25f;
    settings.tileSize = 48;
    // The mesh is baked before any agent is created, so the zombies have ground to walk on from
    // their first frame.
    engine.GetModule<NavigationWorld>()->Bake(ground, settings);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition(Vector3(0, 30, -30));
    camera->AddComponent<Camera>();
    GameObject* player = GameObject::Create("MainCharacter");
    player->SetActive(false);  // stands still; the enemies only read where it is
    // Assigned by hand while the player's object is inactive, and before the respawners that need
    // a target are made.
    MainCharacter::Singleton = player->AddComponent<MainCharacter>();

    AnimatedEnemy* zombie = ZombieTemplate();
    std::vector<EnemyRespawner*> respawners;
    // The field reaches 50 m from the centre on each axis, so these points lie 10 m inside its
    // edges and about 57 m from the player.
    const Vector3 corners[kRespawners] = {{-40, 0, -40}, {40, 0, -40}, {-40, 0, 40}, {40, 0, 40}};
    for (const Vector3& at : corners) {
        GameObject* go = GameObject::Create("EnemyRespawner");
        // Kept inactive until the template and the count are set, so that the respawner does not
        // start with its default values.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* respawner = go->AddComponent<EnemyRespawner>();
        respawner->enemyTemplate = zombie;
        respawner->maxEnemies = kPerRespawner;
        go->SetActive(true);
        respawners.push_back(respawner);
    }
    // 50 frames at 50 fps are one simulated second, left out of the timing.
    engine.Step(kFps);  // on the move

    int frame = 0;
    int kills = 0;
    for (auto _ : state) {
        engine.Step(1);
        // The counter rises before the test, so the first attempt comes on frame 25, not on the
        // first frame.
        if (++frame % kFramesBetweenKills != 0) continue;
        // Both draws are used as indices, so they rely on an exclusive upper bound: 0 to 3 for the
        // respawner, then 0 to 24 for its zombie.
        EnemyRespawner* respawner = respawners[static_cast<size_t>(Random::Range(0, kRespawners))];
        auto* enemy = static_cast<GenericEnemy*>(
            respawner->enemyList[static_cast<size_t>(Random::Range(0, kPerRespawner))].get());
        // A zombie that is already dead uses up the attempt with no second draw, so 1000 frames
        // give at most 40 kills, and fewer when the draw hits the dead.
        if (enemy->deadState) continue;
        enemy->GetShooted(nullptr, enemy->transform()->position(), Vector3::zero, 20.0f, 100.0f, "bench");
        ++kills;
    }
    // Empty slots and zombies still waiting to come back are left out, so this can be below 100.
    int alive = 0;
    for (EnemyRespawner* respawner : respawners)
        for (const auto& enemy : respawner->enemyList)
            if (enemy && !enemy->GetDead()) ++alive;
    // This is the configured total, 4 × 25 = 100, not a count of live zombies.
    state.counters["enemies"] = kRespawners * kPerRespawner;
    state.counters["alive_at_end"] = alive;
    state.counters["kills"] = kills;
    // One item is one frame, whatever the number of zombies.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HundredFrameworkEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
