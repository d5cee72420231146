#include "game/framework/foundation/GenericVehicleCamera.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericVehicleController.h"

REGISTER_ENUM(GenericVehicleCamera::CameraType, "normal", "lateral", "flying", "specialFixed", "extraClose");
REGISTER_COMPONENT(GenericVehicleCamera, Behaviour) {
    FIELDS(cameraKeyCode, vehicleController, allowCameraAdapter, cameraType, minHeight, maxHeight, height,
           target, distance, lateralDistance, heightDamping, rotationDamping, focusPointBase, focusPercetange,
           rotationAllowed, actualRotation, extraRotationTarget, extraRotationActual,
           timeBeforeDetectCameraCollisions, somethingCollidingWithCameraCounter, finalDistance);
}
