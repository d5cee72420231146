#include "game/framework/combat/GenericPhyGrenade.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(GenericPhyGrenade, ExplosionableObject) {
    type.Field("counterBetweenExplosions", &GenericPhyGrenade::counterBetweenExplosions)
        .Field("counterBeforeBeDestroyed", &GenericPhyGrenade::counterBeforeBeDestroyed)
        .Field("isWorking", &GenericPhyGrenade::isWorking)
        .Field("damageWhenExploding", &GenericPhyGrenade::damageWhenExploding)
        .Field("lastShooter", &GenericPhyGrenade::lastShooter)
        .Field("linkedWeapon", &GenericPhyGrenade::linkedWeapon);
}
