#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
class NPCSpawner;
class WaveManager;
class WaveText;

// The level maps' own glue around the wave manager: it sizes the first wave by the level's kill target,
// starts the wave once the scene runs, feeds the released spawners their enemies, shows the kills on the
// counter and starts the final wave when the wave's last character is down.
//
// The spawners only act inside the player's spawn windows and cap themselves at `maxActiveNpcs`; the
// director holds that cap at the number alive during the warm-up, then every `spawnDelay` seconds lets a
// spawner with enemies still to come bring one more out and asks the player for a window.
class WaveDirector : public ::Behaviour {
  public:
    Ref<::WaveManager> manager;
    Ref<::WaveText> counter;
    // Spawn the level's kill target (5 per level number) over the spawners instead of the table's counts.
    bool scaleWithLevel = true;
    // Seconds between two spawns of a spawner when the table gives none.
    float defaultDelay = 2.0f;
    bool waveStarted = false;
    bool won = false;

    void Update() override;

  private:
    // What the director keeps of one spawner of the wave, in the order of the manager's list.
    struct Feed {
        int mostAlive = 0;       // the spawner's own cap when the wave started
        int spawned = 0;         // enemies it brought out in this wave
        float untilNext = 0.0f;  // seconds to its next spawn
        bool granted = false;    // allowed one more than it has alive
        const ::GameObject* lastSpawn = nullptr;
    };

    void StartFirstWave();
    void DropInactiveSpawners();
    void SizeFirstWave();
    bool released() const;
    void FeedSpawners(float dt);
    void FeedSpawner(::NPCSpawner& spawner, Feed& feed, float dt);
    void RequestSpawnWindow(const ::NPCSpawner& spawner) const;
    bool waveCleared() const;
    bool everyEnemySpawnedAndDown() const;

    std::vector<Feed> feeds_;
};
