/*
 * Registers the vehicle marker behaviour with the type registry, with no fields.
 */
#include "game/framework/foundation/GenericManageableVehicle.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericManageableVehicle, Behaviour) {}
