/*
 * Registers the motorbike constants with the type registry, with no fields listed.
 */
#include "game/framework/vehicles/motorbike/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(motorbike::BasicDefines) {}
