#include "game/framework/combat/WaveHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/EnemyRespawner.h"

REGISTER_ENUM(WaveHandler::WaveState, "loading", "waitingForNext", "inWave", "finishedActualWave", "final");
REGISTER_COMPONENT(WaveHandler, Behaviour) {
    type.Field("waveNumber", &WaveHandler::waveNumber)
        .Field("timeBetweenWaves", &WaveHandler::timeBetweenWaves)
        .Field("minEnemiesToKillPerWaveList", &WaveHandler::minEnemiesToKillPerWaveList)
        .Field("waveSceneList", &WaveHandler::waveSceneList)
        .Field("timeToNextWave", &WaveHandler::timeToNextWave)
        .Field("timeInFinal", &WaveHandler::timeInFinal)
        .Field("actualSceneIndex", &WaveHandler::actualSceneIndex)
        .Field("enemyRespawnerList", &WaveHandler::enemyRespawnerList);
}
