#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class EnemyRespawner;

// Wave mode across scenes; the first instance survives loads.
class WaveHandler : public ::Behaviour {
  public:
    enum class WaveState { loading, waitingForNext, inWave, finishedActualWave, final };

    static inline Ref<::WaveHandler> Singleton;
    static inline ::WaveHandler::WaveState WAVE_STATE = ::WaveHandler::WaveState::loading;
    static inline int ACTUAL_WAVE_INDEX = 0;

    int waveNumber = 4;
    float timeBetweenWaves = 30.0f;
    std::vector<int> minEnemiesToKillPerWaveList;
    // The scenes played in turn, by name.
    std::vector<std::string> waveSceneList;
    float timeToNextWave = 0.0f;
    float timeInFinal = 0.0f;
    int actualSceneIndex = 0;
    std::vector<Ref<::EnemyRespawner>> enemyRespawnerList;
};
