/*
 * Registers the marker component so that its damage is known to the engine as a field.
 */
#include "game/city/traffic/GenericTrafficVehicleKiller.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericTrafficVehicleKiller, Behaviour) {
    FIELDS(damage);
}
