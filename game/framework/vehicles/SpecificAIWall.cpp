/*
 * Registers a component without fields; its presence marks the object.
 */
#include "game/framework/vehicles/SpecificAIWall.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(SpecificAIWall, Behaviour) {}
