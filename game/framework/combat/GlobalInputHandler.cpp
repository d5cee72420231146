/*
 * Registers the component with no fields and no behaviour.
 */
#include "game/framework/combat/GlobalInputHandler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GlobalInputHandler, Behaviour) {}
