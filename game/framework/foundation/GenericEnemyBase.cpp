#include "game/framework/foundation/GenericEnemyBase.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericWeaponBase.h"

REGISTER_COMPONENT(GenericEnemyBase, Behaviour) {
    FIELDS(detectionDistance, damageWhenAttack, respawnTime, lastGenericWeaponBase);
}
