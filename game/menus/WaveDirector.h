#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class WaveManager;
class WaveText;

// The level maps' own glue around the wave manager: it sizes the first wave by the level's kill target,
// starts the wave once the scene runs, shows the kills on the counter and starts the final wave when the
// wave's last character is down.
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
    void DropInactiveSpawners();
    void SizeFirstWave();
    bool waveCleared() const;
};
