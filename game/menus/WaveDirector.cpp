#include "game/menus/WaveDirector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "game/menus/WaveManager.h"
#include "game/menus/WaveText.h"
#include "game/npc/NPCSpawner.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(WaveDirector, Behaviour) {
    FIELDS(manager, counter, scaleWithLevel, defaultDelay, waveStarted, won);
}

// Runs from the first frame, after every start of the scene (the kill target is set at the manager's start).
void WaveDirector::Update() {
    if (!manager) return;
    if (!waveStarted) StartFirstWave();
    if (!won) FeedSpawners(Time::deltaTime());
    if (counter) counter->waveGui2 = manager->killedNpcs;
    if (!won && waveCleared()) {
        won = true;
        manager->StartRoutine("FinalWave");
    }
}

void WaveDirector::StartFirstWave() {
    waveStarted = true;
    DropInactiveSpawners();
    if (scaleWithLevel) SizeFirstWave();
    manager->StartRoutine("StartWave");
    feeds_.assign(manager->NpcSpawners.size(), Feed{});
    for (size_t i = 0; i < feeds_.size(); ++i)
        if (const NPCSpawner* spawner = manager->NpcSpawners[i].get()) {
            feeds_[i].mostAlive = spawner->maxActiveNpcs;
            feeds_[i].lastSpawn = spawner->NPCInstance.get();
        }
}

// A spawner whose enemy group is not selected never spawns; kept in the wave, the wave could not end.
void WaveDirector::DropInactiveSpawners() {
    std::vector<Ref<NPCSpawner>>& spawners = manager->NpcSpawners;
    MultiDimensionalInt* first = manager->waves.empty() ? nullptr : &manager->waves.front();
    for (size_t i = spawners.size(); i-- > 0;) {
        if (spawners[i] && spawners[i]->gameObject()->activeInHierarchy()) continue;
        spawners.erase(spawners.begin() + static_cast<std::ptrdiff_t>(i));
        if (!first) continue;
        if (i < first->NpcCounts.size())
            first->NpcCounts.erase(first->NpcCounts.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < first->NpcDelay.size())
            first->NpcDelay.erase(first->NpcDelay.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (spawners.empty())
        Debug::LogWarning("WaveDirector: no spawner of the level is switched on; the level has no wave");
}

// The target is dealt out evenly, the first spawners taking the remainder.
void WaveDirector::SizeFirstWave() {
    const size_t spawners = manager->NpcSpawners.size();
    if (spawners == 0) {
        Debug::LogWarning("WaveDirector: the wave manager has no spawners; the level has no wave");
        return;
    }
    if (manager->waves.empty()) manager->waves.emplace_back();
    MultiDimensionalInt& first = manager->waves.front();
    first.NpcCounts.resize(spawners, 0);
    first.NpcDelay.resize(spawners, defaultDelay);
    const int target = std::max(manager->killzombies, 1);
    for (size_t i = 0; i < spawners; ++i)
        first.NpcCounts[i] = target / static_cast<int>(spawners) +
                             (static_cast<int>(i) < target % static_cast<int>(spawners) ? 1 : 0);
}

bool WaveDirector::released() const {
    return manager->waveNumber == 1 && manager->countDown <= 0.0f;
}

void WaveDirector::FeedSpawners(float dt) {
    const size_t count = std::min(feeds_.size(), manager->NpcSpawners.size());
    for (size_t i = 0; i < count; ++i)
        if (NPCSpawner* spawner = manager->NpcSpawners[i].get()) FeedSpawner(*spawner, feeds_[i], dt);
}

// A spawn shows as a new last-spawned character: the pool hands out its copies in turn, so two spawns of
// one spawner in a row never give the same one unless the pool holds a single copy.
void WaveDirector::FeedSpawner(NPCSpawner& spawner, Feed& feed, float dt) {
    if (spawner.NPCInstance.get() != feed.lastSpawn) {
        feed.lastSpawn = spawner.NPCInstance.get();
        ++feed.spawned;
        feed.granted = false;
    }
    const int alive = static_cast<int>(spawner.Npcs.size());
    if (released()) {
        feed.untilNext -= dt;
        const bool wantsMore = feed.spawned < spawner.NpcsToSpawn && alive < feed.mostAlive;
        if (wantsMore && feed.untilNext <= 0.0f) {
            feed.granted = true;
            feed.untilNext = spawner.spawnDelay > 0.0f ? spawner.spawnDelay : defaultDelay;
            RequestSpawnWindow(spawner);
        }
    }
    spawner.maxActiveNpcs = alive + (feed.granted ? 1 : 0);
}

void WaveDirector::RequestSpawnWindow(const NPCSpawner& spawner) const {
    if (FPSPlayer* player = spawner.fps.get())
        player->activespawnerinit();
    else if (manager->FPSPlayerComponent)
        manager->FPSPlayerComponent->activespawnerinit();
}

// Every enemy spawned and down also ends the wave: a character handed out again while alive leaves
// the count of kills short by one.
bool WaveDirector::waveCleared() const {
    if (!released() || manager->NpcsToSpawn <= 0) return false;
    return manager->killedNpcs >= manager->NpcsToSpawn || everyEnemySpawnedAndDown();
}

bool WaveDirector::everyEnemySpawnedAndDown() const {
    const size_t count = std::min(feeds_.size(), manager->NpcSpawners.size());
    for (size_t i = 0; i < count; ++i) {
        const NPCSpawner* spawner = manager->NpcSpawners[i].get();
        if (!spawner) continue;
        if (feeds_[i].spawned < spawner->NpcsToSpawn || !spawner->Npcs.empty()) return false;
    }
    return count > 0;
}
