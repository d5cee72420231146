/*
 * Registers the path point marker behaviour with the type registry, with no fields.
 */
#include "game/framework/foundation/GenericPathPoint.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericPathPoint, Behaviour) {}
