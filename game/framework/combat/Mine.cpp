#include "game/framework/combat/Mine.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Mine, ExplosionableObject) {
    type.Field("counterBetweenExplosions", &Mine::counterBetweenExplosions)
        .Field("isWorking", &Mine::isWorking)
        .Field("damageWhenExploding", &Mine::damageWhenExploding);
}
