#include "game/player/DamageZone.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DamageZone, Behaviour) {
    type.Field("damage", &DamageZone::damage)
        .Field("delay", &DamageZone::delay)
        .Field("damageTime", &DamageZone::damageTime);
}
