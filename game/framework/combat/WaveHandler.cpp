#include "game/framework/combat/WaveHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/EnemyRespawner.h"

REGISTER_ENUM(WaveHandler::WaveState, "loading", "waitingForNext", "inWave", "finishedActualWave", "final");
REGISTER_COMPONENT(WaveHandler, Behaviour) {
    FIELDS(waveNumber, timeBetweenWaves, minEnemiesToKillPerWaveList, waveSceneList, timeToNextWave,
           timeInFinal, actualSceneIndex, enemyRespawnerList);
}
