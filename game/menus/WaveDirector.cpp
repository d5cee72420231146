#include "game/menus/WaveDirector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "game/menus/WaveManager.h"
#include "game/menus/WaveText.h"
#include "game/npc/NPCSpawner.h"

REGISTER_COMPONENT(WaveDirector, Behaviour) {
    FIELDS(manager, counter, scaleWithLevel, defaultDelay, waveStarted, won);
}

// Runs from the first frame, after every start of the scene (the kill target is set at the manager's start).
void WaveDirector::Update() {
    if (!manager) return;
    if (!waveStarted) {
        waveStarted = true;
        DropInactiveSpawners();
        if (scaleWithLevel) SizeFirstWave();
        manager->StartRoutine("StartWave");
    }
    if (counter) counter->waveGui2 = manager->killedNpcs;
    if (!won && waveCleared()) {
        won = true;
        manager->StartRoutine("FinalWave");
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

bool WaveDirector::waveCleared() const {
    return manager->waveNumber == 1 && manager->countDown <= 0.0f && manager->NpcsToSpawn > 0 &&
           manager->killedNpcs >= manager->NpcsToSpawn;
}
