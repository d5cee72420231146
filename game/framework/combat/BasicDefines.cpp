/*
 * Registers the constants holder as a struct with no fields listed.
 */
#include "game/framework/combat/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(combat::BasicDefines) {}
