/*
 * Registers LayerMaskAttribute with the type registry, without listing any fields.
 */
#include "game/player/LayerMaskAttribute.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(LayerMaskAttribute) {}
