#include "game/framework/combat/OilBarrel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(OilBarrel, ExplosionableObject) {
    type.Field("fireParticle", &OilBarrel::fireParticle)
        .Field("fireParticleInstanciated", &OilBarrel::fireParticleInstanciated)
        .Field("counterBetweenExplosions", &OilBarrel::counterBetweenExplosions)
        .Field("isWorking", &OilBarrel::isWorking)
        .Field("damageWhenExploding", &OilBarrel::damageWhenExploding)
        .Field("life", &OilBarrel::life)
        .Field("lifeVariationSpeed", &OilBarrel::lifeVariationSpeed)
        .Field("onFire", &OilBarrel::onFire);
}
