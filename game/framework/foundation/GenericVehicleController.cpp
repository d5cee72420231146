#include "game/framework/foundation/GenericVehicleController.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(GenericVehicleController::cVehicleControllerType, "car", "motorbike", "copter", "plane",
              "boat");
REGISTER_COMPONENT(GenericVehicleController, Behaviour) {
    type.Field("VehicleControllerType", &GenericVehicleController::VehicleControllerType)
        .Field("useSuperEasySettings", &GenericVehicleController::useSuperEasySettings)
        .Field("superSpeedSettings_torqueMultiplier",
               &GenericVehicleController::superSpeedSettings_torqueMultiplier)
        .Field("superSpeedSettings_speedMultiplier",
               &GenericVehicleController::superSpeedSettings_speedMultiplier)
        .Field("superSpeedSettings_maxSpeed", &GenericVehicleController::superSpeedSettings_maxSpeed)
        .Field("superSpeedSettings_maximunSteerAngle",
               &GenericVehicleController::superSpeedSettings_maximunSteerAngle)
        .Field("FOV", &GenericVehicleController::FOV)
        .Field("minCameraDistance", &GenericVehicleController::minCameraDistance)
        .Field("minHeightOffset", &GenericVehicleController::minHeightOffset)
        .Field("maxHeightOffset", &GenericVehicleController::maxHeightOffset)
        .Field("distanceOffset", &GenericVehicleController::distanceOffset)
        .Field("heightDampingOffset", &GenericVehicleController::heightDampingOffset)
        .Field("rotationDampingOffset", &GenericVehicleController::rotationDampingOffset)
        .Field("lateralDistanceOffset", &GenericVehicleController::lateralDistanceOffset)
        .Field("CameraFocusPoint", &GenericVehicleController::CameraFocusPoint);
}
