/*
 * Registers the marker component, which has no fields to list.
 */
#include "game/framework/vehicles/InvissibleObjectForAI.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(InvissibleObjectForAI, Behaviour) {}
