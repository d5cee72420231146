/*
 * Registers the traffic randomizer on its foundation base, adding no fields.
 */
#include "game/city/traffic/MaterialRandomizer.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(traffic::MaterialRandomizer, foundation::MaterialRandomizer) {}
