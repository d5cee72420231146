/*
 * Turns trigger contacts into a short-lived obstacle signal and uses it to warn or move a camera.
 * OnTriggerStay filters the touching collider and refills somethingBehindCounter; Update reads the
 * counter, acts on the camera and then runs the counter down. A camera with a GenericVehicleCamera
 * is only told about the obstacle, while a plain camera is eased here between basePosition and a
 * point at nearestZPosition.
 */
#include "game/framework/foundation/ThirdPersonCameraAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/GenericBaseOfAll.h"
#include "game/framework/foundation/GenericBulletTimeZone.h"
#include "game/framework/foundation/GenericCameraCollisionIgnorer.h"
#include "game/framework/foundation/GenericGamePlayAreaDelimiter.h"
#include "game/framework/foundation/GenericMainCharacter.h"
#include "game/framework/foundation/GenericNonStopZone.h"
#include "game/framework/foundation/GenericObjectBase.h"
#include "game/framework/foundation/GenericPathPoint.h"
#include "game/framework/foundation/GenericScaryZone.h"
#include "game/framework/foundation/GenericTrafficLightBase.h"
#include "game/framework/foundation/GenericVehicleCamera.h"
#include "game/framework/foundation/GenericVehicleController.h"
#include "game/framework/foundation/GenericWeaponBase.h"

REGISTER_COMPONENT(ThirdPersonCameraAdapter, Behaviour) {
    FIELDS(cameraTransform, nearestZPosition, adaptationSpeed, basePosition, somethingBehindCounter,
           actualCamera);
}

namespace {
// Seconds an obstacle keeps counting after its last contact.
constexpr float kSomethingBehindTime = 0.5f;

// True when the object itself carries at least one of the listed components. Parents are not
// searched, so callers that care about them ask BasicFunctions as well.
template <class... T>
bool HasAny(const GameObject* go) {
    return ((go->GetComponent<T>() != nullptr) || ...);
}
}  // namespace

void ThirdPersonCameraAdapter::Awake() {
    // Read once, so a camera assigned after waking does not change basePosition.
    if (cameraTransform) basePosition = cameraTransform->localPosition();
    actualCamera = Object::FindObjectOfType<::GenericVehicleCamera>();
}

void ThirdPersonCameraAdapter::Update() {
    if (!cameraTransform) {
        auto* camera = Object::FindObjectOfType<::GenericVehicleCamera>();
        if (!camera) return;
        // A transform found this way carries a GenericVehicleCamera, so it takes the warning
        // branch below, which does not need basePosition.
        cameraTransform = camera->transform();
    }
    if (auto* vehicleCamera = cameraTransform->gameObject()->GetComponent<::GenericVehicleCamera>()) {
        if (somethingBehindCounter > 0.0f) vehicleCamera->WarnSomethingCollidingWithCameraCounter();
    } else {
        // Only z changes: with a base of (0, 1, -4) and nearestZPosition -0.1, the target is (0,
        // 1, -0.1) while blocked and the base again afterwards.
        const Vector3 wanted = somethingBehindCounter > 0.0f
                                   ? Vector3(basePosition.x, basePosition.y, nearestZPosition)
                                   : basePosition;
        // Covers a share of the remaining way each frame, 0.08 at speed 4 and 0.02 seconds, so the
        // camera slows down as it arrives.
        cameraTransform->SetLocalPosition(
            Vector3::Slerp(cameraTransform->localPosition(), wanted, adaptationSpeed * Time::deltaTime()));
    }
    // May fall below zero without delaying the next signal, because a new contact assigns the
    // counter instead of adding to it.
    somethingBehindCounter -= Time::deltaTime();
}

void ThirdPersonCameraAdapter::OnTriggerStay(Collider& other) {
    if (!cameraTransform) return;
    auto* vehicleCamera = cameraTransform->gameObject()->GetComponent<::GenericVehicleCamera>();
    ::GenericVehicleCamera* found = vehicleCamera ? vehicleCamera : actualCamera.get();
    if (found && !found->allowCameraAdapter) return;
    GameObject* go = other.gameObject();
    if (go->name() == "Impostor" || HasAny<Camera, ::GenericBulletTimeZone>(go)) return;
    const bool ignored = vehicleCamera ? IgnoredByVehicleCamera(other) : IgnoredByCharacterCamera(other);
    if (!ignored) somethingBehindCounter = kSomethingBehindTime;
}

bool ThirdPersonCameraAdapter::IgnoredByVehicleCamera(Collider& other) const {
    GameObject* go = other.gameObject();
    return HasAny<::GenericObjectBase, ::GenericGamePlayAreaDelimiter, ::GenericCameraCollisionIgnorer,
                  ::GenericTrafficLightBase, ::GenericPathPoint, ::GenericNonStopZone>(go) ||
           foundation::BasicFunctions::GetParentGenericVehicleController(other.transform()) != nullptr;
}

// The main character is recognised through a parent or by name, but a vehicle only by a controller
// on the collider's own object.
bool ThirdPersonCameraAdapter::IgnoredByCharacterCamera(Collider& other) const {
    GameObject* go = other.gameObject();
    const bool mainCharacter = foundation::BasicFunctions::GetParentGenericMainCharacter(other.transform()) ||
                               foundation::BasicFunctions::GetIsMainCharacter(go->name());
    return mainCharacter ||
           HasAny<::GenericBaseOfAll, ::ThirdPersonCameraAdapter, ::GenericVehicleController,
                  ::GenericGamePlayAreaDelimiter, ::GenericWeaponBase, ::GenericTrafficLightBase,
                  ::GenericPathPoint, ::GenericNonStopZone, ::GenericScaryZone>(go);
}
