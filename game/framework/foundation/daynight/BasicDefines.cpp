/*
 * Registers the constants class with the type registry, listing no members.
 */
#include "game/framework/foundation/daynight/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(daynight::BasicDefines) {}
