/*
 * Registers the pickup module's constants class with the type registry, without fields.
 */
#include "game/city/pedestrians/pickups/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(pickups::BasicDefines) {}
