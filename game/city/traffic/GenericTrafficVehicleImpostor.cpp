#include "game/city/traffic/GenericTrafficVehicleImpostor.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_COMPONENT(GenericTrafficVehicleImpostor, Behaviour) {
    type.Field("parentGenericTrafficVehicle", &GenericTrafficVehicleImpostor::parentGenericTrafficVehicle)
        .Field("taxi", &GenericTrafficVehicleImpostor::taxi)
        .Field("carController", &GenericTrafficVehicleImpostor::carController);
}
