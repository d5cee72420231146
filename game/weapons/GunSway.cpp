/*
 * Turns the weapon with the view and makes it lag, bob, kick and lean. Each frame SetSwing chooses
 * limits and bob angles for the player's state, FollowCamera reads the view angles,
 * SwayBehindTurns turns their change into side and raise offsets on Ironsights, and ApplyRotation
 * writes the final world rotation. The order matters, since each later step reads fields that an
 * earlier one has just set.
 */
#include "game/weapons/GunSway.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HorizontalBob.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(GunSway, Behaviour) {
    FIELDS(FPSWalkerComponent, IronsightsComponent, HorizontalBob, FPSPlayerComponent, InputComponent,
           CameraControlComponent, WeaponBehaviorComponent, cameraObj, playerObj, myTransform, dampSpeed,
           swayAmount, walkBobYawAmount, walkBobRollAmount, sprintBobYawAmount, sprintBobRollAmount,
           dampVelocity1, dampVelocity2, zDampVel, targetRotation, targetRotation2, tempEulerAngles,
           localSide, localRaise, swingAmt, swingSpeed, zAxis1, zAxis2, gunBobRoll, gunBobYaw, swayVal,
           dzAiming, zDamp);
}

namespace {

constexpr float kSprintSwing = 0.02f;
constexpr float kSprintSwingSpeed = 0.000025f;
constexpr float kAimSwing = 0.025f;
constexpr float kAimSwingSpeed = 0.0001f;
constexpr float kHipSwing = 0.035f;
constexpr float kHipSwingSpeed = 0.00015f;
constexpr float kBobAngleRate = 60.0f;  // degrees a second
constexpr float kSprintYaw = 12.0f;
constexpr float kSprintRoll = 15.0f;
constexpr float kWalkYaw = -16.0f;
constexpr float kWalkRoll = 15.0f;
constexpr float kRollFollowRate = 0.0625f;
constexpr float kFreeAimSwing = 0.002f;
constexpr float kKickRollSmoothing = 0.075f;
constexpr float kLeanRoll = 10.0f;

}  // namespace

void GunSway::Start() {
    myTransform = transform();
    // References already set are kept; the lookups fill in empty ones.
    if (!playerObj) playerObj = CameraControl::MainCameraPlayer();
    if (Camera* main = Camera::main()) CameraControlComponent = main->GetComponent<CameraControl>();
    if (!cameraObj && Camera::main() && Camera::main()->transform()->parent())
        cameraObj = Camera::main()->transform()->parent()->gameObject();
    if (playerObj) {
        FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
        IronsightsComponent = playerObj->GetComponent<Ironsights>();
        FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
        InputComponent = playerObj->GetComponent<InputControl>();
        // The leading :: names the class, because the member of the same name hides it inside
        // GunSway.
        HorizontalBob = playerObj->GetComponent<::HorizontalBob>();
    }
    if (!HorizontalBob && cameraObj) HorizontalBob = cameraObj->GetComponent<::HorizontalBob>();
    // Clamped to 0..1 before use, so these settings can reduce the bob angles in the constants
    // above but never enlarge or reverse them.
    walkBobYawAmount = Mathf::Clamp01(walkBobYawAmount);
    walkBobRollAmount = Mathf::Clamp01(walkBobRollAmount);
    sprintBobYawAmount = Mathf::Clamp01(sprintBobYawAmount);
    sprintBobRollAmount = Mathf::Clamp01(sprintBobRollAmount);
    gunBobRoll *= walkBobRollAmount;
    gunBobYaw *= walkBobYawAmount;
}

void GunSway::Update() {
    const bool aiming = FPSPlayerComponent && FPSPlayerComponent->zoomed;
    // Aiming halves the sway on top of the smaller aiming factors in SetSwing.
    swayVal = aiming ? swayAmount * 0.5f : swayAmount;
    const float dt = Time::deltaTime();
    // A paused game stops here; SwayBehindTurns divides by dt, which therefore must be above zero.
    if (Time::timeScale() <= 0.0f || dt <= 0.0f) return;
    // Fetched every frame, so that the sway follows the weapon the player component currently
    // refers to.
    if (FPSPlayerComponent) WeaponBehaviorComponent = FPSPlayerComponent->WeaponBehaviorComponent;
    if (!WeaponBehaviorComponent || !cameraObj) return;
    SetSwing(*WeaponBehaviorComponent, dt);
    FollowCamera(dt);
    SwayBehindTurns(dt);
    ApplyRotation(*WeaponBehaviorComponent, dt);
}

void GunSway::SetSwing(const WeaponBehavior& w, float dt) {
    const bool sprinting = FPSWalkerComponent && FPSWalkerComponent->canRun;
    const bool aiming = FPSPlayerComponent && FPSPlayerComponent->zoomed;
    const bool reloading = IronsightsComponent && IronsightsComponent->reloading;
    if (sprinting) {
        swingAmt = swayVal * kSprintSwing * w.swayAmountUnzoomed;
        swingSpeed = swayVal * kSprintSwingSpeed * w.swayAmountUnzoomed;
    } else if (aiming && !reloading && w.meleeSwingDelay == 0.0f) {
        swingAmt = swayVal * kAimSwing * w.swayAmountZoomed;
        swingSpeed = swayVal * kAimSwingSpeed * w.swayAmountZoomed;
    } else {
        swingAmt = swayVal * kHipSwing * w.swayAmountUnzoomed;
        swingSpeed = swayVal * kHipSwingSpeed * w.swayAmountUnzoomed;
    }
    const float step = kBobAngleRate * dt;
    if (sprinting) {
        // Moves at a fixed rate instead of jumping: from the walking yaw of -16 to the sprinting
        // 12 is 28 degrees, a little under half a second at 60 degrees a second.
        gunBobYaw = Mathf::MoveTowards(gunBobYaw, kSprintYaw * sprintBobYawAmount, step);
        gunBobRoll = Mathf::MoveTowards(gunBobRoll, kSprintRoll * sprintBobRollAmount, step);
    } else {
        gunBobYaw = Mathf::MoveTowards(gunBobYaw, kWalkYaw * walkBobYawAmount, step);
        gunBobRoll = Mathf::MoveTowards(gunBobRoll, kWalkRoll * walkBobRollAmount, step);
    }
}

void GunSway::FollowCamera(float dt) {
    const Camera* main = Camera::main();
    zAxis1 = main ? main->transform()->localEulerAngles().z : 0.0f;
    zAxis2 = cameraObj->transform()->localEulerAngles().z;
    const Vector3 look = cameraObj->transform()->eulerAngles();
    targetRotation.x = look.x;
    targetRotation.y = look.y;
    // Starts from the main camera's roll each frame rather than from the last result, so the value
    // stays within 0.0625 * dt degrees of that roll.
    targetRotation.z = Mathf::MoveTowardsAngle(zAxis1, zAxis2, kRollFollowRate * dt);
}

// The weapon trails a fast turn by the angle the view moved this frame, within `swingAmt`.
void GunSway::SwayBehindTurns(float dt) {
    const SmoothMouseLook* look =
        CameraControlComponent ? CameraControlComponent->MouseLookComponent.get() : nullptr;
    // Without a mouse look component the time is minus infinity, so the hold below never applies.
    const float movedTime = look ? look->playerMovedTime : -Mathf::Infinity;
    // Until this time has passed, localRaise and localSide keep their last values; the clamp below
    // still applies the current swingAmt to them.
    if (Time::time() >= movedTime + kHoldAfterLook * Time::timeScale()) {
        if (!dzAiming) {
            // Dividing by dt turns the angle into a turning rate, so the offset does not depend on
            // the frame rate: 200 degrees a second from the hip gives 200 * 0.00015 = 0.03, just
            // inside the 0.035 limit. DeltaAngle takes the short way round, so 359 to 1 counts as
            // 2 degrees.
            localRaise = Mathf::DeltaAngle(targetRotation2.x, targetRotation.x) * swingSpeed / dt;
            // The minus sign moves the weapon against the turn, which makes it trail.
            localSide = -Mathf::DeltaAngle(targetRotation2.y, targetRotation.y) * swingSpeed / dt;
        } else {
            // With dzAiming set, the offsets come from the look input instead of the camera
            // angles: a lookY of 5 gives -0.01.
            localRaise = -kFreeAimSwing * (InputComponent ? InputComponent->lookY : 0.0f);
            localSide = -kFreeAimSwing * (InputComponent ? InputComponent->lookX : 0.0f);
        }
    }
    if (IronsightsComponent) {
        IronsightsComponent->side = Mathf::Clamp(localSide, -swingAmt, swingAmt);
        IronsightsComponent->raise = Mathf::Clamp(localRaise, -swingAmt, swingAmt);
    }
    // Has to follow the differences above: targetRotation2 is the trailing angle they are measured
    // from, and updating it first would shrink them.
    targetRotation2.x = Mathf::SmoothDampAngle(targetRotation2.x, targetRotation.x, dampVelocity1, dampSpeed,
                                               Mathf::Infinity, dt);
    targetRotation2.y = Mathf::SmoothDampAngle(targetRotation2.y, targetRotation.y, dampVelocity2, dampSpeed,
                                               Mathf::Infinity, dt);
}

// Set in world space so that the object may hang under the turning camera and still face exactly along
// the look, without the camera's own bob and roll.
void GunSway::ApplyRotation(const WeaponBehavior& w, float dt) {
    // Eases towards the weapon's random kick while it shoots and back to 0 afterwards; zDampVel
    // carries the speed from frame to frame.
    zDamp = Mathf::SmoothDampAngle(zDamp, w.shooting ? w.randZkick : 0.0f, zDampVel, kKickRollSmoothing,
                                   Mathf::Infinity, dt);
    const float h = HorizontalBob ? HorizontalBob->dampOrg : 0.0f;
    const float lean = FPSWalkerComponent ? FPSWalkerComponent->leanPos : 0.0f;
    // The bob position h scales both angles: at 0.5 with full walking bob it adds -8 degrees of
    // yaw and -7.5 of roll. A leanPos of 1 rolls the weapon by a further -10 degrees.
    tempEulerAngles = Vector3(targetRotation.x, targetRotation.y + h * gunBobYaw,
                              zDamp + targetRotation.z - h * gunBobRoll - kLeanRoll * lean);
    myTransform->SetRotation(Quaternion::Euler(tempEulerAngles));
}
