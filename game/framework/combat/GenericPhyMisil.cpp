#include "game/framework/combat/GenericPhyMisil.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(GenericPhyMisil, ExplosionableObject) {
    type.Field("counterBetweenExplosions", &GenericPhyMisil::counterBetweenExplosions)
        .Field("counterBeforeBeDestroyed", &GenericPhyMisil::counterBeforeBeDestroyed)
        .Field("isWorking", &GenericPhyMisil::isWorking)
        .Field("damageWhenExploding", &GenericPhyMisil::damageWhenExploding)
        .Field("lastShooter", &GenericPhyMisil::lastShooter)
        .Field("linkedWeapon", &GenericPhyMisil::linkedWeapon);
}
