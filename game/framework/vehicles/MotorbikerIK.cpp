/*
 * Keeps the rider seated, detects crashes and poses the body on the bike. Awake stores the seat
 * pose; each Update then counts the restore timer down, probes ahead, and either throws the rider
 * off or puts the rider back in the seat. Crash and RestoreRider are linked by `timer` and by the
 * controller's crash flag, which the controller shares. Spine and limbs are set in the later
 * animation callbacks, on top of the animated pose.
 */
#include "game/framework/vehicles/MotorbikerIK.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/vehicles/MotorbikeController.h"

REGISTER_COMPONENT(MotorbikerIK, Behaviour) {
    FIELDS(animator, myBike, player, CrashDetectionPoint, spineIK, rightHandIK, leftHandIK, rightFootIK,
           leftFootIK, spineRotation, getHitSound, direction, bikeRigidbody, actualMotorbikeController,
           myPosition, myRotation, timer, steer, groundedTime, grounded);
}

namespace {

// At 20 m/s and 50 frames a second the bike moves 0.4 m between probes, less than this length, so
// successive probes overlap.
constexpr float kCrashProbeLength = 0.5f;
// Off the ground the probe looks down ahead of the bike.
const Vector3 kAirborneProbe{0.0f, -0.25f, 1.0f};
constexpr float kRestoreLift = 10000.0f;
constexpr float kSteerFollowSpeed = 50.0f;
constexpr float kSteerReturn = 10.0f;
// Drained at 10 a second, a hold of 2 lasts about 0.2 s, so a short hop does not count as leaving
// the ground.
constexpr float kGroundedHold = 2.0f;
constexpr float kGroundedDrain = 10.0f;

}  // namespace

void MotorbikerIK::Awake() {
    if (myBike) actualMotorbikeController = myBike->gameObject()->GetComponent<::MotorbikeController>();
    if (!player) player = transform();
    animator = player->gameObject()->GetComponent<::Animator>();
    // Local to the parent at this moment. RestoreRider applies the pose under MainBody, so the
    // rider must already be seated there.
    myPosition = player->localPosition();
    myRotation = player->localRotation();
    foundation::BasicFunctions::DeactivateChildsRigidBody(player.get());
    if (myBike) bikeRigidbody = myBike->gameObject()->GetComponent<::Rigidbody>();
}

void MotorbikerIK::Update() {
    const float dt = Time::deltaTime();
    timer = Mathf::Max(0.0f, timer - dt);
    ::MotorbikeController* bike = actualMotorbikeController.get();
    // The helpers called below use the controller without checking it, so nothing may run past
    // this point when it is missing.
    if (!bike) return;
    // The ray is cast last, only once crashing is allowed and the bike is fast enough.
    if (bike->crashingAllowed && bike->Speed() > bike->speedToCrash && CrashProbeHits()) Crash();
    // Crash has just set the timer, so a rider thrown off in this frame is not put back at once.
    // In normal riding the timer is 0 and this pins the rider to the seat every frame.
    if (timer <= 0.0f) RestoreRider();
    if (animator && animator->enabled()) FollowSteerAndGround(dt);
}

void MotorbikerIK::LateUpdate() {
    if (spineIK) spineIK->SetLocalRotation(Quaternion::Euler(spineRotation));
}

void MotorbikerIK::OnAnimatorIK(int /*layerIndex*/) {
    // PlaceLimb relies on this check.
    if (!animator) return;
    PlaceLimb(static_cast<int>(AvatarIKGoal::RightHand), rightHandIK.get());
    PlaceLimb(static_cast<int>(AvatarIKGoal::LeftHand), leftHandIK.get());
    PlaceLimb(static_cast<int>(AvatarIKGoal::RightFoot), rightFootIK.get());
    PlaceLimb(static_cast<int>(AvatarIKGoal::LeftFoot), leftFootIK.get());
}

// ---- helpers ----

// Triggers and the bike's own body are left out: riding through a zone is no crash.
bool MotorbikerIK::CrashProbeHits() const {
    if (!CrashDetectionPoint) return false;
    ::Transform* point = CrashDetectionPoint.get();
    const Vector3 probe = actualMotorbikeController->GetIsGrounded()
                              ? point->forward()
                              : point->TransformDirection(kAirborneProbe);
    ::RaycastHit hit;
    return Physics::Raycast(point->position(), probe, hit, kCrashProbeLength, Physics::kDefaultRaycastLayers,
                            QueryTriggerInteraction::Ignore, bikeRigidbody.get());
}

void MotorbikerIK::Crash() {
    // The probe can hit again while the bike still slides. By then the rider has no parent, so the
    // sound and the release happen once, while the timer starts anew.
    if (player->parent()) {
        if (getHitSound) getHitSound->Play();
        player->SetParent(nullptr, true);
    }
    foundation::BasicFunctions::ActivateChildsRigidBody(player.get());
    // An enabled animator would keep writing the bones and fight the rigid bodies just activated.
    if (animator) animator->SetEnabled(false);
    actualMotorbikeController->SetCrashState(true);
    timer = actualMotorbikeController->timeToRestoreAfterACrash;
}

void MotorbikerIK::RestoreRider() {
    ::MotorbikeController* bike = actualMotorbikeController.get();
    if (animator) animator->SetEnabled(true);
    foundation::BasicFunctions::DeactivateChildsRigidBody(player.get());
    // Reattached with local values kept, then set to the stored pose, so the place where the rider
    // landed has no effect.
    if (bike->MainBody && player->parent() != bike->MainBody.get())
        player->SetParent(bike->MainBody.get(), false);
    player->SetLocalPosition(myPosition);
    player->SetLocalRotation(myRotation);
    // Ordinary frames end here; the lift and the righting of the bike happen once per crash, since
    // the flag is cleared at the end.
    if (!bike->CrashState()) return;
    if (bikeRigidbody) bikeRigidbody->AddForce(Vector3::up * kRestoreLift);
    // Only the heading is kept: a bike lying at roll 80 and heading 120 stands up at roll 0, still
    // facing 120.
    bike->transform()->SetRotation(Quaternion::Euler(0.0f, bike->transform()->eulerAngles().y, 0.0f));
    bike->SetCrashState(false);
}

void MotorbikerIK::FollowSteerAndGround(float dt) {
    ::MotorbikeController* bike = actualMotorbikeController.get();
    // `grounded` still holds the previous frame's result, as it is updated below. When slow or
    // airborne, the lean eases back at 10 a second, so a steer of 30 needs three seconds.
    if (bike->Speed() > kSteerFollowSpeed && grounded)
        steer = bike->Steer();
    else
        steer = Mathf::MoveTowards(steer, 0.0f, kSteerReturn * dt);
    if (bike->GetIsGrounded()) {
        groundedTime = kGroundedHold;
        grounded = true;
    } else {
        // With frames of 0.02 s each one takes 0.2 off, so 2 runs out after about ten frames.
        groundedTime = Mathf::Max(0.0f, groundedTime - kGroundedDrain * dt);
        grounded = groundedTime > 0.0f;
    }
}

void MotorbikerIK::PlaceLimb(int goal, ::Transform* target) {
    // A limb without a target keeps its animated pose.
    if (!target) return;
    const auto ikGoal = static_cast<AvatarIKGoal>(goal);
    animator->SetIKPositionWeight(ikGoal, 1.0f);
    animator->SetIKRotationWeight(ikGoal, 1.0f);
    animator->SetIKPosition(ikGoal, target->position());
    animator->SetIKRotation(ikGoal, target->rotation());
}
