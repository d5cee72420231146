#include "game/framework/combat/EnemyRespawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericEnemyBase.h"

REGISTER_COMPONENT(EnemyRespawner, Behaviour) {
    FIELDS(maxEnemies, enemyTemplate, respawnTimeRange, hasGeneralTarget, generalTarget,
           timerBeforeTakePlayerAsTarget, waveIndexRange, allowRespawn, enemyContainer, enemyList, firstTime);
}
