/*
 * Registers the handler variant and its one field by name.
 */
#include "game/city/traffic/TrafficVehicleHandlerExtended.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(TrafficVehicleHandlerExtended, TrafficVehicleHandler) {
    FIELDS(weHaveToAddComponents);
}
