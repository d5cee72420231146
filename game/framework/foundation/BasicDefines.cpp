/*
 * Registers the class without fields, as its constants are all static.
 */
#include "game/framework/foundation/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(foundation::BasicDefines) {}
