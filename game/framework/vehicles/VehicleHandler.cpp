#include "game/framework/vehicles/VehicleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericVehicleCamera.h"
#include "game/framework/vehicles/ManageableVehicle.h"

REGISTER_COMPONENT(VehicleHandler, Behaviour) {
    FIELDS(superSpeedCars, insideVehicle, lastVehicleNear, lastUsedVehicle, VehicleCamera, EnterVehicleButton,
           forceToLeaveVehicleThisFrameWithoutNoRepositioning);
}
