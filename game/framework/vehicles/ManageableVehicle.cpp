#include "game/framework/vehicles/ManageableVehicle.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/GenericDecoy.h"
#include "game/framework/vehicles/VehicleMainCharacterPositionHandler.h"

REGISTER_ENUM(ManageableVehicle::VehicleType, "car", "motorbike", "copter", "plane", "boat", "submarine",
              "tank", "drone");
REGISTER_COMPONENT(ManageableVehicle, GenericManageableVehicle) {
    FIELDS(vehicleType, isATrafficVehicle, probabilityToBeARunner, vehicleCanRun, Real, Impostor,
           actualVehicleMainCharacterPositionHandler, actualVehicleDecoy);
}
