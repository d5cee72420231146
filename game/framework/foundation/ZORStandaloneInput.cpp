/*
 * Registers the standalone input type, adding no fields of its own.
 */
#include "game/framework/foundation/ZORStandaloneInput.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORStandaloneInput) {}
