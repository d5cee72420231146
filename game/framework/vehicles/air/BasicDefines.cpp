/*
 * Registers the air module's constants class, listing no fields.
 */
#include "game/framework/vehicles/air/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(air::BasicDefines) {}
