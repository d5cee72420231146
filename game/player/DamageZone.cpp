#include "game/player/DamageZone.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DamageZone, Behaviour) {
    FIELDS(damage, delay, damageTime);
}
