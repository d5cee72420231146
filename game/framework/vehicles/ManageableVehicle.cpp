#include "game/framework/vehicles/ManageableVehicle.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/GenericDecoy.h"
#include "game/framework/vehicles/VehicleMainCharacterPositionHandler.h"

REGISTER_ENUM(ManageableVehicle::VehicleType, "car", "motorbike", "copter", "plane", "boat", "submarine",
              "tank", "drone");
REGISTER_COMPONENT(ManageableVehicle, GenericManageableVehicle) {
    type.Field("vehicleType", &ManageableVehicle::vehicleType)
        .Field("isATrafficVehicle", &ManageableVehicle::isATrafficVehicle)
        .Field("probabilityToBeARunner", &ManageableVehicle::probabilityToBeARunner)
        .Field("vehicleCanRun", &ManageableVehicle::vehicleCanRun)
        .Field("Real", &ManageableVehicle::Real)
        .Field("Impostor", &ManageableVehicle::Impostor)
        .Field("actualVehicleMainCharacterPositionHandler",
               &ManageableVehicle::actualVehicleMainCharacterPositionHandler)
        .Field("actualVehicleDecoy", &ManageableVehicle::actualVehicleDecoy);
}
