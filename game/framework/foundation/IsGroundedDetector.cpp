/*
 * Registers the ground contact component and its flag with the type registry.
 */
#include "game/framework/foundation/IsGroundedDetector.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(IsGroundedDetector, Behaviour) {
    FIELDS(IsOnGrounded);
}
