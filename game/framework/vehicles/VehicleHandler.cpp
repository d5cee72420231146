#include "game/framework/vehicles/VehicleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericVehicleCamera.h"
#include "game/framework/vehicles/ManageableVehicle.h"

REGISTER_COMPONENT(VehicleHandler, Behaviour) {
    type.Field("superSpeedCars", &VehicleHandler::superSpeedCars)
        .Field("insideVehicle", &VehicleHandler::insideVehicle)
        .Field("lastVehicleNear", &VehicleHandler::lastVehicleNear)
        .Field("lastUsedVehicle", &VehicleHandler::lastUsedVehicle)
        .Field("VehicleCamera", &VehicleHandler::VehicleCamera)
        .Field("EnterVehicleButton", &VehicleHandler::EnterVehicleButton)
        .Field("forceToLeaveVehicleThisFrameWithoutNoRepositioning",
               &VehicleHandler::forceToLeaveVehicleThisFrameWithoutNoRepositioning);
}
