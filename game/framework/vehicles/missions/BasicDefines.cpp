/*
 * Registers the mission module's constants class, listing no fields.
 */
#include "game/framework/vehicles/missions/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(missions::BasicDefines) {}
