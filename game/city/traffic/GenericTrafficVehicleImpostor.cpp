#include "game/city/traffic/GenericTrafficVehicleImpostor.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_COMPONENT(GenericTrafficVehicleImpostor, Behaviour) {
    FIELDS(parentGenericTrafficVehicle, taxi, carController);
}
