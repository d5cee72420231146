/*
 * Gives a vehicle its camera set-up when it wakes: the point a camera should look at and, if the
 * vehicle has no adapter, a child object that carries one. Awake looks up the focus point first,
 * then builds the adapter and calls AwakeExtended last, so a subclass's hook finds both steps
 * done. Readers go through GetCameraFocusPoint, which also covers a vehicle without such a child.
 */
#include "game/framework/foundation/GenericVehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Debug.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/GenericVehicleCamera.h"
#include "game/framework/foundation/ThirdPersonCameraAdapter.h"

REGISTER_ENUM(GenericVehicleController::cVehicleControllerType, "car", "motorbike", "copter", "plane",
              "boat");
REGISTER_COMPONENT(GenericVehicleController, Behaviour) {
    FIELDS(VehicleControllerType, useSuperEasySettings, superSpeedSettings_torqueMultiplier,
           superSpeedSettings_speedMultiplier, superSpeedSettings_maxSpeed,
           superSpeedSettings_maximunSteerAngle, FOV, minCameraDistance, minHeightOffset, maxHeightOffset,
           distanceOffset, heightDampingOffset, rotationDampingOffset, lateralDistanceOffset,
           CameraFocusPoint);
}

namespace {
// Where the adapter sits relative to the vehicle, in its forward and up directions.
constexpr float kAdapterBack = 3.0f;
constexpr float kAdapterUp = 2.0f;
constexpr float kAdapterRadius = 1.0f;
}  // namespace

::Transform* GenericVehicleController::GetCameraFocusPoint() const {
    return CameraFocusPoint ? CameraFocusPoint.get() : transform();
}

void GenericVehicleController::Awake() {
    CameraFocusPoint =
        foundation::BasicFunctions::GetTransformInChildsByName(transform(), "CameraFocusPoint");
    if (!CameraFocusPoint) Debug::Log("WARNING -> CameraFocusPoint not defined");
    // This looks at the vehicle's own object, while the adapter built here goes on a child. A
    // vehicle that brings its own adapter must therefore carry it on itself.
    if (!GetComponent<::ThirdPersonCameraAdapter>()) CreateCameraAdapter();
    AwakeExtended();
}

void GenericVehicleController::CreateCameraAdapter() {
    GameObject* adapterObject = GameObject::Create("CameraAdapter");
    ::Transform* own = transform();
    adapterObject->transform()->SetParent(own, true);
    // This is a world position, set after parenting. A vehicle at (10, 0, 0) facing +X puts the
    // adapter at (10 - 3, 0 + 2, 0) = (7, 2, 0).
    adapterObject->transform()->SetPosition(own->position() - kAdapterBack * own->forward() +
                                            kAdapterUp * own->up());
    auto* sphere = adapterObject->AddComponent<SphereCollider>();
    sphere->radius = kAdapterRadius;
    sphere->isTrigger = true;
    auto* adapter = adapterObject->AddComponent<::ThirdPersonCameraAdapter>();
    // With no such camera in the scene, cameraTransform is left at its default.
    if (auto* camera = Object::FindObjectOfType<::GenericVehicleCamera>())
        adapter->cameraTransform = camera->transform();
}
