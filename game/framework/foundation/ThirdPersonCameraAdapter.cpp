#include "game/framework/foundation/ThirdPersonCameraAdapter.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericVehicleCamera.h"

REGISTER_COMPONENT(ThirdPersonCameraAdapter, Behaviour) {
    FIELDS(cameraTransform, nearestZPosition, adaptationSpeed, basePosition, somethingBehindCounter,
           actualCamera);
}
