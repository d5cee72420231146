/*
 * Registers the refuge behaviour and its fields with the type registry.
 */
#include "game/framework/foundation/GenericSafeZone.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericSafeZone, Behaviour) {
    FIELDS(probability, idleTimeOnceAchieved, linkedSafeZone);
}
