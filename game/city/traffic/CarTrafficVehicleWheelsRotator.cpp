#include "game/city/traffic/CarTrafficVehicleWheelsRotator.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"

REGISTER_COMPONENT(CarTrafficVehicleWheelsRotator, Behaviour) {
    FIELDS(forward, actualGenericTrafficVehicle, baseLocalRotation, rotationX);
}
