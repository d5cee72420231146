/*
 * Registers a component that adds no fields to its generic base camera.
 */
#include "game/framework/vehicles/CarCamera.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(CarCamera, GenericVehicleCamera) {}
