#include "game/framework/combat/OilBarrel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(OilBarrel, ExplosionableObject) {
    FIELDS(fireParticle, fireParticleInstanciated, counterBetweenExplosions, isWorking, damageWhenExploding,
           life, lifeVariationSpeed, onFire);
}
