#include "game/framework/foundation/GenericVehicleController.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(GenericVehicleController::cVehicleControllerType, "car", "motorbike", "copter", "plane",
              "boat");
REGISTER_COMPONENT(GenericVehicleController, Behaviour) {
    FIELDS(VehicleControllerType, useSuperEasySettings, superSpeedSettings_torqueMultiplier,
           superSpeedSettings_speedMultiplier, superSpeedSettings_maxSpeed,
           superSpeedSettings_maximunSteerAngle, FOV, minCameraDistance, minHeightOffset, maxHeightOffset,
           distanceOffset, heightDampingOffset, rotationDampingOffset, lateralDistanceOffset,
           CameraFocusPoint);
}
