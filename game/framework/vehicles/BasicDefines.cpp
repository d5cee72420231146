/*
 * Registers vehicles::BasicDefines with the type registry, listing no fields.
 */
#include "game/framework/vehicles/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(vehicles::BasicDefines) {}
