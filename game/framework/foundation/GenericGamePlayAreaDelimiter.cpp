/*
 * Registers the marker behaviour with the type registry, with no fields.
 */
#include "game/framework/foundation/GenericGamePlayAreaDelimiter.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericGamePlayAreaDelimiter, Behaviour) {}
