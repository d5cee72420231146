/*
 * Registers the touch input type, adding no fields of its own.
 */
#include "game/framework/foundation/ZORMobileInput.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORMobileInput) {}
