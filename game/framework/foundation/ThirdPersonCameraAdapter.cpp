#include "game/framework/foundation/ThirdPersonCameraAdapter.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericVehicleCamera.h"

REGISTER_COMPONENT(ThirdPersonCameraAdapter, Behaviour) {
    type.Field("cameraTransform", &ThirdPersonCameraAdapter::cameraTransform)
        .Field("nearestZPosition", &ThirdPersonCameraAdapter::nearestZPosition)
        .Field("adaptationSpeed", &ThirdPersonCameraAdapter::adaptationSpeed)
        .Field("basePosition", &ThirdPersonCameraAdapter::basePosition)
        .Field("somethingBehindCounter", &ThirdPersonCameraAdapter::somethingBehindCounter)
        .Field("actualCamera", &ThirdPersonCameraAdapter::actualCamera);
}
