#include "game/framework/combat/GenericDecoy.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericDecoy, ExplosionableObject) {
    FIELDS(lifeVariationSpeed, life, damageWhenExploding, Influence, isWorking);
}
