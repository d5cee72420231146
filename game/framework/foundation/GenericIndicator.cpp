/*
 * Registers the indicator behaviour and its isActive flag with the type registry.
 */
#include "game/framework/foundation/GenericIndicator.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericIndicator, Behaviour) {
    FIELDS(isActive);
}
