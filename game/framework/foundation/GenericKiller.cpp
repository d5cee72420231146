/*
 * Registers the contact-damage behaviour and its fields with the type registry.
 */
#include "game/framework/foundation/GenericKiller.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericKiller, Behaviour) {
    FIELDS(speed, damage, applyHitSpeedBasedOnRadious, realKillerTransform);
}
