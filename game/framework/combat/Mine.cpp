#include "game/framework/combat/Mine.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Mine, ExplosionableObject) {
    FIELDS(counterBetweenExplosions, isWorking, damageWhenExploding);
}
