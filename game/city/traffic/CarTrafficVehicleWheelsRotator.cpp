#include "game/city/traffic/CarTrafficVehicleWheelsRotator.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"

REGISTER_COMPONENT(CarTrafficVehicleWheelsRotator, Behaviour) {
    type.Field("forward", &CarTrafficVehicleWheelsRotator::forward)
        .Field("actualGenericTrafficVehicle", &CarTrafficVehicleWheelsRotator::actualGenericTrafficVehicle)
        .Field("baseLocalRotation", &CarTrafficVehicleWheelsRotator::baseLocalRotation)
        .Field("rotationX", &CarTrafficVehicleWheelsRotator::rotationX);
}
