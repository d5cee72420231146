/*
 * Registers the constants holder, without fields, under its namespace-qualified name.
 */
#include "game/city/traffic/thrower/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(thrower::BasicDefines) {}
