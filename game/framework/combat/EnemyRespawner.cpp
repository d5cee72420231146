#include "game/framework/combat/EnemyRespawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericEnemyBase.h"

REGISTER_COMPONENT(EnemyRespawner, Behaviour) {
    type.Field("maxEnemies", &EnemyRespawner::maxEnemies)
        .Field("enemyTemplate", &EnemyRespawner::enemyTemplate)
        .Field("respawnTimeRange", &EnemyRespawner::respawnTimeRange)
        .Field("hasGeneralTarget", &EnemyRespawner::hasGeneralTarget)
        .Field("generalTarget", &EnemyRespawner::generalTarget)
        .Field("timerBeforeTakePlayerAsTarget", &EnemyRespawner::timerBeforeTakePlayerAsTarget)
        .Field("waveIndexRange", &EnemyRespawner::waveIndexRange)
        .Field("allowRespawn", &EnemyRespawner::allowRespawn)
        .Field("enemyContainer", &EnemyRespawner::enemyContainer)
        .Field("enemyList", &EnemyRespawner::enemyList)
        .Field("firstTime", &EnemyRespawner::firstTime);
}
