/*
 * Registers AirVehicleCamera as a GenericVehicleCamera, adding no fields of its own.
 */
#include "game/framework/vehicles/AirVehicleCamera.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(AirVehicleCamera, GenericVehicleCamera) {}
