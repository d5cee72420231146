/*
 * Registers the base component and lists its three flags as fields.
 */
#include "game/framework/foundation/GenericBaseOfAll.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericBaseOfAll, Behaviour) {
    FIELDS(forceImpostorStoppedIfExists, makeItRealAllowed, outofPathVehicle);
}
