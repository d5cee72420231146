#include "game/framework/combat/GenericPhyMisil.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(GenericPhyMisil, ExplosionableObject) {
    FIELDS(counterBetweenExplosions, counterBeforeBeDestroyed, isWorking, damageWhenExploding, lastShooter,
           linkedWeapon);
}
