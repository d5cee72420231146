#include "game/framework/combat/GenericPhyGrenade.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(GenericPhyGrenade, ExplosionableObject) {
    FIELDS(counterBetweenExplosions, counterBeforeBeDestroyed, isWorking, damageWhenExploding, lastShooter,
           linkedWeapon);
}
