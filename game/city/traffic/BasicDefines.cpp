/*
 * Registers the traffic module's constants class with the type registry, without fields.
 */
#include "game/city/traffic/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(traffic::BasicDefines) {}
