#include "game/framework/foundation/GenericEnemyBaseExtraExplosion.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericEnemyBase.h"

REGISTER_ENUM(GenericEnemyBaseExtraExplosion::EnemyState, "undefined", "alive", "dead");
REGISTER_COMPONENT(GenericEnemyBaseExtraExplosion, Behaviour) {
    FIELDS(extraExplosionForce, actualGenericEnemyBase, enemyState);
}
