#include "game/framework/foundation/GenericEnemyBase.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericWeaponBase.h"

REGISTER_COMPONENT(GenericEnemyBase, Behaviour) {
    type.Field("detectionDistance", &GenericEnemyBase::detectionDistance)
        .Field("damageWhenAttack", &GenericEnemyBase::damageWhenAttack)
        .Field("respawnTime", &GenericEnemyBase::respawnTime)
        .Field("lastGenericWeaponBase", &GenericEnemyBase::lastGenericWeaponBase);
}
