/*
 * Registers the advertising constants type with the engine, listing no fields.
 */
#include "game/menus/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ads::BasicDefines) {}
