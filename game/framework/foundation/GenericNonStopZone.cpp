/*
 * Registers the zone marker behaviour with the type registry, with no fields.
 */
#include "game/framework/foundation/GenericNonStopZone.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericNonStopZone, Behaviour) {}
