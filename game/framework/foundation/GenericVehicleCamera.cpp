/*
 * Collects the player's input once per frame and spends it in a follow step that places the camera
 * behind or beside the vehicle's focus point. FixedUpdate runs that step, except for motorbikes,
 * which LateUpdate serves, so a vehicle is followed from one of the two. NormalUpdate takes the
 * pending input, lets HandleCameraType choose the type and reload its limits, adjusts the focus
 * point and height, and ends in Follow. The order matters, because the height clamp and Follow use
 * the limits and distances just loaded.
 */
#include "game/framework/foundation/GenericVehicleCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "game/framework/foundation/GenericVehicleController.h"
#include "game/framework/foundation/KeyActionManager.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_ENUM(GenericVehicleCamera::CameraType, "normal", "lateral", "flying", "specialFixed", "extraClose");
REGISTER_COMPONENT(GenericVehicleCamera, Behaviour) {
    FIELDS(cameraKeyCode, vehicleController, allowCameraAdapter, cameraType, minHeight, maxHeight, height,
           target, distance, lateralDistance, heightDamping, rotationDamping, focusPointBase, focusPercetange,
           rotationAllowed, actualRotation, extraRotationTarget, extraRotationActual,
           timeBeforeDetectCameraCollisions, somethingCollidingWithCameraCounter, finalDistance);
}

namespace {
struct TypeValues {
    float minHeight;
    float maxHeight;
    float distance;
    float lateralDistance;
    float heightDamping;
    float rotationDamping;
};

// Indexed by CameraType.
constexpr TypeValues kTypeValues[] = {
    {2.0f, 2.0f, 12.0f, 0.0f, 9.0f, 9.0f},    // normal
    {4.0f, 6.0f, 0.0f, 14.0f, 4.0f, 1.0f},    // lateral
    {30.0f, 30.0f, 20.0f, 0.0f, 9.0f, 9.0f},  // flying
    {4.0f, 9.0f, 0.0f, 18.0f, 4.0f, 1.0f},    // specialFixed
    {1.5f, 1.5f, 10.0f, 0.0f, 9.0f, 9.0f},    // extraClose
};
// Must match the enum and the rows of kTypeValues, since the wrapped type indexes that table.
constexpr int kCameraTypeCount = 5;
// Units per second the camera pulls in behind an obstacle and drifts back out.
constexpr float kPullSpeed = 9.0f;
// Scaled by focusPercetange and added to the base point: with the default base (0, 2, −2), a value
// of 0 leaves it there and 1 moves it to (0, 1.5, 4).
const Vector3 kFocusTravel(0.0f, -0.5f, 6.0f);
constexpr float kSteerLookAngle = 90.0f;
}  // namespace

void GenericVehicleCamera::Start() {
    Singleton = this;
    // An assigned vehicle is kept and the search is a fallback. While there is no vehicle, the
    // follow steps return early.
    if (!vehicleController) vehicleController = Object::FindObjectOfType<::GenericVehicleController>();
    StartExtended();
}

void GenericVehicleCamera::OnEnable() {
    // Starts from the stored distance, not the type's. With the default 7 and the normal type's
    // 12, the camera drifts out over roughly half a second.
    finalDistance = distance;
}

// Dereferences the vehicle, so callers test it for null first.
bool GenericVehicleCamera::FollowsInPhysicsStep() const {
    return vehicleController->VehicleControllerType !=
           ::GenericVehicleController::cVehicleControllerType::motorbike;
}

void GenericVehicleCamera::FixedUpdate() {
    if (!vehicleController || !FollowsInPhysicsStep()) return;
    NormalUpdate(Time::deltaTime());
    FixedUpdateExtended();
}

void GenericVehicleCamera::Update() {
    LatchFrameInput();
}

void GenericVehicleCamera::LateUpdate() {
    if (!vehicleController || FollowsInPhysicsStep()) return;
    NormalUpdate(Time::deltaTime());
    FixedUpdateExtended();
}

void GenericVehicleCamera::LatchFrameInput() {
    // Update and every follow step call this, and whichever comes first in a frame does the
    // reading. Without the check, a frame with two physics steps would count one key press twice.
    if (latchedFrame_ == Time::frameCount()) return;
    latchedFrame_ = Time::frameCount();
    const KeyCode key = KeyActionManager::Singleton ? KeyActionManager::Singleton->cameraKey : cameraKeyCode;
    if (Input::GetKeyDown(key)) ++pendingInput_.cameraChanges;
    if (ZORCrossPlatformInputManager::GetButtonUp("ChangeCamera")) ++pendingInput_.cameraChanges;
    pendingInput_.scroll += Input::GetAxis("Mouse ScrollWheel");
    pendingInput_.mouseX += Input::GetAxis("Mouse X");
    pendingInput_.mouseY += Input::GetAxis("Mouse Y");
}

void GenericVehicleCamera::NormalUpdate(float actualTime) {
    if (!vehicleController || !vehicleController->GetCameraUpdateAllowed()) return;
    LatchFrameInput();
    // Taken and cleared together, so a second step in the same frame sees no input and cannot
    // apply it again.
    const FrameInput input = pendingInput_;
    pendingInput_ = FrameInput{};

    HandleCameraType(input.cameraChanges);
    focusPercetange = Mathf::Clamp01(focusPercetange + input.scroll);

    // Without its own focus point the vehicle's transform is followed but never moved.
    ::Transform* focus = vehicleController->GetCameraFocusPoint();
    const bool ownFocusPoint = focus != vehicleController->transform();
    if (ownFocusPoint) focus->SetLocalPosition(focusPointBase + focusPercetange * kFocusTravel);
    target = focus;
    if (rotationAllowed) {
        // Read directly instead of latched: this is a held level that replaces the target, not a
        // change that adds up, so repeated reads in one frame do no harm.
        extraRotationTarget.y = Input::GetAxis("Horizontal") * kSteerLookAngle;
        extraRotationActual = Vector3::Lerp(extraRotationActual, extraRotationTarget, actualTime);
        actualRotation.y += input.mouseX;
        if (ownFocusPoint) {
            // actualRotation is already a running total, so the focus starts from identity each
            // time; turning it from its last pose would count earlier mouse movement again.
            focus->SetLocalRotation(Quaternion::identity);
            focus->Rotate(actualRotation + extraRotationActual);
        }
    }
    // The minimum is applied last and wins if offsets make the limits cross. The normal type
    // without offsets has 2 for both, which pins the height at 2.
    height = std::max(std::min(height + input.mouseY, maxHeight), minHeight);
    // Uses the frame time and not actualTime, so a snap with 9999 does not wipe out the collision
    // hold.
    somethingCollidingWithCameraCounter -= Time::deltaTime();
    if (target) Follow(target, actualTime);
}

void GenericVehicleCamera::HandleCameraType(int cameraChanges) {
    int type = static_cast<int>(cameraType) + cameraChanges;
    if (type >= kCameraTypeCount) type = 0;
    cameraType = static_cast<CameraType>(type);

    // Reloaded on every step, so a changed vehicle offset takes effect at once and values set
    // directly on these fields do not last.
    const TypeValues& values = kTypeValues[type];
    const ::GenericVehicleController& v = *vehicleController;
    minHeight = values.minHeight + v.minHeightOffset;
    maxHeight = values.maxHeight + v.maxHeightOffset;
    distance = values.distance + v.distanceOffset;
    lateralDistance = values.lateralDistance + v.lateralDistanceOffset;
    heightDamping = values.heightDamping + v.heightDampingOffset;
    rotationDamping = values.rotationDamping + v.rotationDampingOffset;

    const float pull = somethingCollidingWithCameraCounter > 0.0f ? -kPullSpeed : kPullSpeed;
    finalDistance += pull * Time::deltaTime();
    // The nearest distance wins over the type's distance: a type whose distance lies below it
    // (lateral, special fixed) then keeps the nearest distance instead of jumping between the two.
    finalDistance = std::max(std::min(finalDistance, distance), v.minCameraDistance);

    if (auto* camera = GetComponent<Camera>()) camera->fieldOfView = static_cast<float>(v.FOV);
}

void GenericVehicleCamera::Follow(::Transform* focus, float actualTime) {
    ::Transform* own = transform();
    const float wantedYaw = focus->eulerAngles().y;
    const float wantedHeight = focus->position().y + height;
    // Closes a share of the remaining angle: damping 9 at 0.02 s gives 0.18 of it. LerpAngle takes
    // the short way round, so 350 to 10 degrees is a turn of 20.
    const float yaw = Mathf::LerpAngle(own->eulerAngles().y, wantedYaw, rotationDamping * actualTime);
    const float cameraHeight = Mathf::Lerp(own->position().y, wantedHeight, heightDamping * actualTime);

    Vector3 position;
    if (cameraType == CameraType::lateral) {
        position = focus->position() + focus->right() * lateralDistance;
    } else {
        // The sideways part follows the world's X axis and does not turn with the vehicle. Without
        // a vehicle offset it is zero except for specialFixed, which has 18.
        position = focus->position() -
                   (Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward) * finalDistance +
                   Vector3::right * lateralDistance;
    }
    // Replaces the height from either branch with the smoothed one. It has to be set before
    // LookAt, which aims from the final position.
    position.y = cameraHeight;
    own->SetPosition(position);
    own->LookAt(focus);
}
