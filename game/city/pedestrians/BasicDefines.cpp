/*
 * Registers the pedestrian constants class with the type registry, without fields.
 */
#include "game/city/pedestrians/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(pedestrians::BasicDefines) {}
