#include "game/framework/foundation/GenericVehicleCamera.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericVehicleController.h"

REGISTER_ENUM(GenericVehicleCamera::CameraType, "normal", "lateral", "flying", "specialFixed", "extraClose");
REGISTER_COMPONENT(GenericVehicleCamera, Behaviour) {
    type.Field("cameraKeyCode", &GenericVehicleCamera::cameraKeyCode)
        .Field("vehicleController", &GenericVehicleCamera::vehicleController)
        .Field("allowCameraAdapter", &GenericVehicleCamera::allowCameraAdapter)
        .Field("cameraType", &GenericVehicleCamera::cameraType)
        .Field("minHeight", &GenericVehicleCamera::minHeight)
        .Field("maxHeight", &GenericVehicleCamera::maxHeight)
        .Field("height", &GenericVehicleCamera::height)
        .Field("target", &GenericVehicleCamera::target)
        .Field("distance", &GenericVehicleCamera::distance)
        .Field("lateralDistance", &GenericVehicleCamera::lateralDistance)
        .Field("heightDamping", &GenericVehicleCamera::heightDamping)
        .Field("rotationDamping", &GenericVehicleCamera::rotationDamping)
        .Field("focusPointBase", &GenericVehicleCamera::focusPointBase)
        .Field("focusPercetange", &GenericVehicleCamera::focusPercetange)
        .Field("rotationAllowed", &GenericVehicleCamera::rotationAllowed)
        .Field("actualRotation", &GenericVehicleCamera::actualRotation)
        .Field("extraRotationTarget", &GenericVehicleCamera::extraRotationTarget)
        .Field("extraRotationActual", &GenericVehicleCamera::extraRotationActual)
        .Field("timeBeforeDetectCameraCollisions", &GenericVehicleCamera::timeBeforeDetectCameraCollisions)
        .Field("somethingCollidingWithCameraCounter",
               &GenericVehicleCamera::somethingCollidingWithCameraCounter)
        .Field("finalDistance", &GenericVehicleCamera::finalDistance);
}
