#include "game/framework/foundation/GenericSafeZone.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericSafeZone, Behaviour) {
    type.Field("probability", &GenericSafeZone::probability)
        .Field("idleTimeOnceAchieved", &GenericSafeZone::idleTimeOnceAchieved)
        .Field("linkedSafeZone", &GenericSafeZone::linkedSafeZone);
}
