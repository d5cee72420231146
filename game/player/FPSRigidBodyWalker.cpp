/*
 * Moves a first-person player by pushing a Rigidbody and resizing its CapsuleCollider. The frame
 * step settles stance, friction and jumps. The physics step turns raw input into smoothed input,
 * sprint state, speed and lean, then tests for ground and applies forces. The two steps share
 * flags such as crouched, prone, moving, jumping and grounded, so each acts on what the other last
 * wrote. Start has to succeed first: it finds the components, derives the sizes the casts depend
 * on, and disables the walker when the body or capsule is absent.
 */
#include "game/player/FPSRigidBodyWalker.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"
#include "engine/ui/Image.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/Footsteps.h"
#include "game/player/InputControl.h"
#include "game/player/PlayAudioAtPos.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_ENUM(FPSRigidBodyWalker::sprintType, "hold", "toggle", "both");

// standPoint_, standTop_ and crouchTop_ are not in this list; UpdateClearancePoints rebuilds them
// at the start of each Update, before the stance code reads them.
REGISTER_COMPONENT(FPSRigidBodyWalker, Behaviour) {
    FIELDS(SmoothMouseLookComponent, FPSPlayerComponent, InputComponent, FootstepsComponent,
           WeaponBehaviorComponent, mainObj, weaponObj, CameraObj, myTransform, mainCamTransform,
           CameraAnimationComponent, RigidbodyComponent, capsule, sphereCol, leanObj, leanCol, VisibleBody,
           displayVisibleBody, staminabar, crouchtrue, crouchfalse, landfx, playerPhysicMaterial, clipMask,
           upVec, myUpVec, p1, p2, sweepBase, sweepHeight, leanCheckPos, leanCheckPos2, eyePos, velocity,
           moveDirection, velocityChange, InputLerpSpeed, walkSpeed, sprintSpeed, swimSpeed, jumpSpeed,
           climbSpeed, moveSpeedMult, diagonalStrafeAmt, backwardSpeedPercentage, crouchSpeedPercentage,
           proneSpeedPercentage, strafeSpeedPercentage, zoomSpeedPercentage, allowSprinting, sprintMode,
           sprintDelay, limitedSprint, sprintRegenWait, sprintRegenTime, staminaForSprint, catchBreathSound,
           forwardSprintOnly, sprintReload, jumpCancelsSprint, allowProne, allowJumping, allowCrouch,
           allowLeaning, leanDistance, standLeanAmt, crouchLeanAmt, lowerGunForClimb, lowerGunForSwim,
           lowerGunForHold, holdBreathDuration, drownDamage, slopeLimit, lowerMoveFriction,
           verticalSpeedLimit, fallDamageThreshold, fallDamageMultiplier, antiBunnyHopFactor,
           standingCamHeight, crouchingCamHeight, proneCamHeight, standingCapsuleheight,
           crouchingCapsuleHeight, eyeHeight, capsuleCastHeight, capsuleCastDist, rayCastHeight,
           capsuleCheckRadius, maxVelocityChange, inputXSmoothed, inputYSmoothed, inputX, inputY,
           InputXLerpSpeed, InputYLerpSpeed, speedAmtX, speedAmtY, crouchSpeedAmt, proneSpeedAmt,
           zoomSpeedAmt, speed, limitStrafeSpeed, zoomSpeed, canRun, sprintActive, sprintBtnState,
           sprintStartTime, sprintStart, sprintEnd, sprintEndState, sprintStartState, cancelSprint,
           sprintStopTime, sprintStopState, staminaForSprintAmt, staminaDepleted, breathFxState, crouched,
           crouchRisen, crouchState, prone, proneRisen, proneState, proneMove, moving, midPos, camDampSpeed,
           lowpos, playerHeightMod, leanAmt, leanPos, leanVel, leanFactorAmt, leanState, hideWeapon,
           holdingObject, dropTime, grounded, rayTooSteep, capsuleTooSteep, falling, fallStartLevel,
           fallingDistance, airTime, airTimeState, landStartTime, landState, jumping, jumpTimer, jumpfxstate,
           jumpBtn, inWater, holdingBreath, belowWater, swimming, canWaterJump, swimmingVerticalSpeed,
           swimStartTime, diveStartTime, drowning, drownStartTime, climbing, noClimbingSfx, verticalSpeedAmt,
           parentState, playerParented);
}

namespace {

// The three damp values are stored in camDampSpeed when the stance changes; rising to full height
// uses the largest.
constexpr float kStandUpDamp = 0.2f;
constexpr float kGoDownDamp = 0.1f;
constexpr float kProneToCrouchDamp = 0.15f;
constexpr float kMovingThreshold = 0.15f;
constexpr float kLandClipDrop = 2.0f;  // metres of drop before the landing clip plays
constexpr float kCameraClipFade = 0.35f;
constexpr float kCoyoteTime = 0.45f;         // seconds of steering after leaving the ground
constexpr float kWallBlockAirWindow = 0.5f;  // a wall blocks for this long after leaving the ground
constexpr float kProneLookUpLimit = 25.0f;   // degrees of look-up that stop a prone player
constexpr float kStanceSettleTime = 0.5f;    // seconds after the scene loads before stance and lean act
constexpr float kSwimPlungeTime = 0.2f;
constexpr float kSwimPlungeSpeed = 6.0f;
constexpr float kLookToSpeed = 48.0f;  // degrees of look per unit of climb or swim speed
constexpr float kDrownRepeat = 1.75f;
constexpr float kReferenceHeight = 2.24f;  // capsule height the stance tuning was made for
// Both ramps are in speed units per second. At 12, going from 4.5 to a sprintSpeed of 9 takes
// about 0.37 s, because UpdateSpeed stops once it is within 0.1 of the target.
constexpr float kSprintRamp = 12.0f;
constexpr float kWalkRamp = 16.0f;

// Every layer but "Ignore Raycast" (2), the player (11) and its lean collider (20): the mask to use
// when a scene leaves clipMask empty, which would make the player fall through everything.
constexpr int kDefaultClipMask = ~((1 << 2) | (1 << 11) | (1 << 20));

// Looks a method up by name in the type data, so a caller can ask for a routine that the
// component's type may not have. A null target gives false.
bool HasMethod(Component* target, std::string_view method) {
    return target && target->type().FindMethod(method) != nullptr;
}

}  // namespace

void FPSRigidBodyWalker::Start() {
    // Replaces whatever walkSpeed held before Start ran, so tuning the field beforehand has no
    // effect.
    walkSpeed = 4.5f;
    myTransform = transform();
    RigidbodyComponent = GetComponent<Rigidbody>();
    capsule = GetComponent<CapsuleCollider>();
    sphereCol = GetComponent<SphereCollider>();
    FPSPlayerComponent = GetComponent<FPSPlayer>();
    InputComponent = GetComponent<InputControl>();
    FootstepsComponent = GetComponent<Footsteps>();
    if (Camera* main = Camera::main()) {
        mainCamTransform = main->transform();
        CameraAnimationComponent = main->GetComponent<Animation>();
        // A mouse look assigned beforehand wins; then the parent of the main camera is tried, and
        // last CameraObj. If none is found, the later code treats the look angle as 0.
        if (!SmoothMouseLookComponent && main->transform()->parent())
            SmoothMouseLookComponent =
                main->transform()->parent()->gameObject()->GetComponent<SmoothMouseLook>();
    }
    if (CameraObj && !SmoothMouseLookComponent)
        SmoothMouseLookComponent = CameraObj->GetComponent<SmoothMouseLook>();
    if (leanObj) leanCol = leanObj->GetComponent<CapsuleCollider>();
    if (!RigidbodyComponent || !capsule) {
        Debug::LogError(
            "FPSRigidBodyWalker: the player needs a Rigidbody and a CapsuleCollider; it cannot move");
        // The step methods use RigidbodyComponent without checking it, so the component must not
        // keep running after this failure.
        SetEnabled(false);
        return;
    }
    if (clipMask == 0) {
        Debug::LogWarning("FPSRigidBodyWalker: clipMask is empty; using every layer but 2, 11 and 20");
        clipMask = kDefaultClipMask;
    }
    // Collisions must not tip the capsule over; its heading comes from FollowCameraYaw instead.
    RigidbodyComponent->constraints = RigidbodyConstraints::FreezeRotation;
    RigidbodyComponent->useGravity = true;
    upVec = Vector3::up;
    myUpVec = myTransform->up();

    // These are multipliers on speed in the range 0 to 1, so a stance or direction can slow the
    // player but not speed it up.
    backwardSpeedPercentage = Mathf::Clamp01(backwardSpeedPercentage);
    crouchSpeedPercentage = Mathf::Clamp01(crouchSpeedPercentage);
    proneSpeedPercentage = Mathf::Clamp01(proneSpeedPercentage);
    strafeSpeedPercentage = Mathf::Clamp01(strafeSpeedPercentage);
    zoomSpeedPercentage = Mathf::Clamp01(zoomSpeedPercentage);

    moveSpeedMult = 1.0f;
    staminaForSprintAmt = staminaForSprint;
    capsule->height = standingCapsuleheight;
    // The difference from the reference height scales the reach of the forward sweep, the rate of
    // stance changes and the jump. It is 0 for a capsule of 2.24.
    playerHeightMod = standingCapsuleheight - kReferenceHeight;
    // The probes are a tenth thinner than the real capsule, so a wall the player merely touches
    // does not count as a hit.
    capsuleCheckRadius = capsule->radius * 0.9f;
    if (leanCol) leanCol->radius = capsuleCheckRadius;
    capsuleCastHeight = capsule->height * 0.45f;
    rayCastHeight = capsule->height * 1.3f;
    // The divisor equals 2.24 / height, so the jump grows in proportion to the player: at a height
    // of 2.8 it is 1 - 0.56 / 2.8 = 0.8, and jumpSpeed becomes 1.25 times as large. The capsule
    // must already have its standing height here. The field is changed in place, so a second run
    // would scale it again.
    jumpSpeed = jumpSpeed / (1.0f - playerHeightMod / capsule->height);

    lowpos = myTransform->position().y;
    playerPhysicMaterial = capsule->material;
    if (!playerPhysicMaterial) {
        // The friction switch needs a material of the player's own.
        playerPhysicMaterial = World::current().CreateAsset<PhysicMaterial>("Player");
        capsule->material = playerPhysicMaterial;
    }
    if (FootstepsComponent) landfx = FootstepsComponent->dirtLand;
    if (VisibleBody) VisibleBody->SetActive(displayVisibleBody);
    // sprintDelay is the length of press beyond which letting go while moving ends the sprint. At
    // 0 a release ends it, at 999 s a release practically leaves it running, and 0.4 s tells a tap
    // from a hold.
    switch (sprintMode) {
        case sprintType::hold:
            sprintDelay = 0.0f;
            break;
        case sprintType::toggle:
            sprintDelay = 999.0f;
            break;
        case sprintType::both:
            sprintDelay = 0.4f;
            break;
    }
}

// ---- frame step: stance and jump ----

void FPSRigidBodyWalker::Update() {
    if (!capsule || !InputComponent) return;
    // The stance methods test for headroom at the points computed here, so this must come before
    // them.
    UpdateClearancePoints();
    FollowCameraYaw();
    UpdateCrouch();
    UpdateProne();
    const float camHeight =
        mainCamTransform ? mainCamTransform->position().y - myTransform->position().y : 0.0f;
    // Marks the crouch as reached once the camera is above half the crouching camera height.
    // Without a main camera the height reads 0.
    if (camHeight > 0.5f * crouchingCamHeight && !crouchRisen) {
        crouchRisen = true;
        camDampSpeed = kGoDownDamp;
    }
    UpdateMoveFriction();
    UpdateJump();
}

// Builds the probe capsules for standing and crouching from the bottom of the collider, so they
// stay right while the collider is shrunk. With the bottom at 0, r = 0.4 and a standing height of
// 2, the sphere centres lie at 0.5 and 1.6, and the probe spans 0.1 to 2.0. The 0.1 gap keeps the
// floor itself from counting as an obstacle.
void FPSRigidBodyWalker::UpdateClearancePoints() {
    capsuleCheckRadius = capsule->radius * 0.9f;
    const float r = capsuleCheckRadius;
    const Vector3 position = myTransform->position();
    const float bottom = capsule->bounds().min().y;
    standPoint_ = Vector3(position.x, bottom + r + 0.1f, position.z);
    standTop_ = standPoint_ + upVec * (standingCapsuleheight - 0.1f - 2.0f * r);
    crouchTop_ = standPoint_ + upVec * (crouchingCapsuleHeight - 0.1f - 2.0f * r);
    eyePos = position + upVec * (position.y - bottom) + upVec * eyeHeight;
}

// Copies yaw alone; pitch and roll are dropped, so looking up or down does not tilt the body or
// the movement direction derived from it.
void FPSRigidBodyWalker::FollowCameraYaw() {
    if (!CameraObj) return;
    Transform* cam = CameraObj->transform();
    myTransform->SetLocalRotation(Quaternion::Euler(0.0f, cam->localEulerAngles().y, 0.0f));
    myTransform->SetRotation(Quaternion::Euler(0.0f, cam->eulerAngles().y, 0.0f));
}

// Shows one of the two objects and hides the other. Either may be unset.
void FPSRigidBodyWalker::SetCrouchButton(bool on) {
    if (crouchtrue) crouchtrue->SetActive(on);
    if (crouchfalse) crouchfalse->SetActive(!on);
}

// Rising from a crouch needs room for a standing capsule above the waist.
void FPSRigidBodyWalker::StandUpFromCrouch() {
    // If something is in the way the player simply stays crouched. The radius is 0.9 * 0.9 = 0.81
    // of the collider's, so standing up close to a wall still works.
    if (!Clear(myTransform->position() + upVec * 0.75f, standTop_, 0.9f * capsuleCheckRadius)) return;
    crouched = false;
    camDampSpeed = kStandUpDamp;
    SetCrouchButton(false);
}

// Toggles the crouch once per press: crouchState remembers that the held button has been handled.
// Swimming and climbing clear it, so a button still held when they end counts as a new press.
void FPSRigidBodyWalker::UpdateCrouch() {
    if (!allowCrouch) return;
    const float r = capsuleCheckRadius;
    if (InputComponent->crouchHold && !swimming && !climbing) {
        if (crouchState) return;
        crouchState = true;
        if (!crouched && !prone) {
            crouched = true;
            camDampSpeed = kGoDownDamp;
            SetCrouchButton(true);
            // A sprint left active would make the release branch below stand the player up again.
            sprintActive = false;
        } else if (prone) {
            // From prone the button leads to a crouch, which needs just the crouching headroom. A
            // blocked attempt still uses up the press, so the player must release and press again.
            if (Clear(standPoint_, crouchTop_, r)) {
                crouched = true;
                crouchRisen = false;
                camDampSpeed = kProneToCrouchDamp;
                SetCrouchButton(true);
                prone = false;
                sprintActive = false;
            }
        } else {
            StandUpFromCrouch();
        }
        return;
    }
    crouchState = false;
    // Sprinting, climbing and swimming cannot go with a crouch. The attempt repeats each frame
    // until there is headroom.
    if (crouched && (sprintActive || climbing || swimming)) StandUpFromCrouch();
}

// Works like UpdateCrouch, with proneState as the latch: one press lies down, the next stands up
// if there is room. It also lets a held jump button raise the player.
void FPSRigidBodyWalker::UpdateProne() {
    if (!allowProne) return;
    const float r = capsuleCheckRadius;
    if (InputComponent->proneHold && !swimming && !climbing) {
        if (!proneState) {
            proneState = true;
            if (!prone) {
                prone = true;
                camDampSpeed = kGoDownDamp;
                // Lying down replaces a crouch, so the two flags are not both set.
                crouched = false;
                SetCrouchButton(false);
                sprintActive = false;
            } else if (Clear(standPoint_, standTop_, 0.9f * r)) {
                camDampSpeed = kStandUpDamp;
                prone = false;
            }
            proneRisen = false;
            crouchRisen = false;
        }
    } else {
        proneState = false;
        if (prone && (sprintActive || climbing || swimming) && Clear(standPoint_, standTop_, 0.9f * r)) {
            prone = false;
            camDampSpeed = kStandUpDamp;
        }
    }
    StandUpForJump();
    const float camHeight =
        mainCamTransform ? mainCamTransform->position().y - myTransform->position().y : 0.0f;
    // While the camera is within 5% of standing height the damping goes back to the value for
    // going down, so the slower one applies just to the rise.
    if (camHeight > 0.95f * standingCamHeight) {
        camDampSpeed = kGoDownDamp;
        if (!proneRisen && !prone) proneRisen = true;
    }
    // moving still holds the value from the previous frame here, because UpdateMoveFriction runs
    // after this method.
    proneMove = moving && prone;
}

// Tests the held state of the button, not the press, so a player under a low ceiling stands up as
// soon as there is headroom.
void FPSRigidBodyWalker::StandUpForJump() {
    if (!InputComponent->jumpHold || !(crouched || prone)) return;
    if (!Clear(standPoint_, standTop_, 0.9f * capsuleCheckRadius)) return;
    crouched = false;
    camDampSpeed = kStandUpDamp;
    SetCrouchButton(false);
    prone = false;
    // The anti-bunny-hop delay runs from here, so standing up is not also a jump.
    landStartTime = Time::time();
}

// Uses low friction while walking, so the capsule slides along walls, and high friction at rest,
// so it does not creep down slopes. frictionState is true in the high setting, and the material is
// written just when the setting changes.
void FPSRigidBodyWalker::UpdateMoveFriction() {
    // Set before the early return, because sprinting and prone movement need it even when friction
    // switching is off.
    moving = std::fabs(inputY) > kMovingThreshold || std::fabs(inputX) > kMovingThreshold;
    if (!lowerMoveFriction || !playerPhysicMaterial) return;
    if (moving && frictionState) {
        playerPhysicMaterial->frictionCombine = PhysicMaterialCombine::Average;
        playerPhysicMaterial->dynamicFriction = 0.1f;
        playerPhysicMaterial->staticFriction = 0.1f;
        frictionState = false;
        capsule->material = playerPhysicMaterial;
    } else if (!moving && !frictionState) {
        // Maximum takes the larger friction of the two touching materials, so a slippery floor
        // does not cancel the grip.
        playerPhysicMaterial->frictionCombine = PhysicMaterialCombine::Maximum;
        playerPhysicMaterial->dynamicFriction = 1.0f;
        playerPhysicMaterial->staticFriction = 1.0f;
        frictionState = true;
        capsule->material = playerPhysicMaterial;
    }
}

void FPSRigidBodyWalker::UpdateJump() {
    const float now = Time::time();
    if (!grounded) {
        // The landing sound is re-armed after 0.2 s in the air, so small bumps and steps stay
        // silent.
        if (now > airTime + 0.2f) landState = false;
        return;
    }
    if (jumping) {
        // Just after take-off the ground cast can still reach the floor, so a jump is not treated
        // as landed within its first 0.1 s.
        if (now > jumpTimer + 0.1f) {
            if (!inWater) PlayLandingSound();
            PlayCameraClip("CameraLand");
            // The next jump needs the button released after this, so holding it down does not make
            // the player bounce.
            jumpBtn = false;
            jumpfxstate = true;
            jumping = false;
        }
        return;
    }
    if (!allowJumping) return;
    const bool bunnyHopOver = now > landStartTime + antiBunnyHopFactor;
    FPSPlayer* player = FPSPlayerComponent.get();
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    // Aiming blocks jumping unless the current weapon permits it.
    const bool zoomAllows = !(player && player->zoomed) || (weapon && weapon->canJumpZoom);
    if (InputComponent->jumpPress && zoomAllows && jumpBtn && !crouched && !prone && !belowWater &&
        canWaterJump && !climbing && bunnyHopOver) {
        jumpTimer = now;
        if (jumpfxstate && player) {
            PlayAtCamera(player->jumpfx.get());
            jumpfxstate = false;
        }
        PlayCameraClip("CameraJump");
        // jumpSpeed acts as a height: this is the take-off speed sqrt(2 * g * h). With gravity at
        // -9.81 and jumpSpeed 4 it is about 8.9. The extra pull added in ApplyGravityAndSwimForces
        // doubles gravity in the air, so the peak is nearer 2 than 4.
        const float up = std::sqrt(std::max(0.0f, -2.0f * jumpSpeed * Physics::gravity().y));
        RigidbodyComponent->AddForce(Vector3(0.0f, up, 0.0f), ForceMode::VelocityChange);
        jumping = true;
    }
    if (!InputComponent->jumpHold && bunnyHopOver) jumpBtn = true;
}

// ---- physics step: movement ----

void FPSRigidBodyWalker::FixedUpdate() {
    if (Time::timeScale() <= 0.0f || !capsule || !InputComponent) return;
    const float dt = Time::fixedDeltaTime();
    // Read again each step, so the sprint and zoom rules follow the weapon the player component
    // currently holds.
    if (FPSPlayerComponent) WeaponBehaviorComponent = FPSPlayerComponent->WeaponBehaviorComponent;
    UpdateCastGeometry();
    velocity = RigidbodyComponent->velocity();
    // At 1 hit point or less the input stops being refreshed; ApplyMovement uses the same limit to
    // stop steering.
    if (FPSPlayerComponent && FPSPlayerComponent->hitPoints > 1.0f) FilterInput(dt);
    hideWeapon = (holdingBreath && lowerGunForSwim) || (climbing && lowerGunForClimb) ||
                 (holdingObject && lowerGunForHold);
    UpdateFalling();
    if (allowSprinting) UpdateSprintButton();
    UpdateSprintCancels();
    UpdateRunningAndStamina(dt);
    UpdateSpeed(dt);
    UpdateCapsuleHeight(dt);
    UpdateLean(dt);
    if ((climbing || swimming) && !jumping) UpdateVerticalSwimClimbSpeed();
    UpdateDrowning();
    UpdateGrounding();
    ApplyMovement();
    ApplyGravityAndSwimForces(dt);
    LimitVerticalSpeed();
}

void FPSRigidBodyWalker::UpdateCastGeometry() {
    const Vector3 position = myTransform->position();
    const float r = capsuleCheckRadius;
    p1 = position;
    if (!prone) {
        p2 = p1 + myUpVec * (capsule->height * 0.45f);
        capsuleCastHeight = capsule->height * 0.45f;
        if (!crouched) {
            capsuleCastDist = playerHeightMod * 0.2f + 0.5f;
            sweepBase = position - upVec * (0.3f * r);
            sweepHeight = position + upVec * (0.75f * r);
            return;
        }
    } else {
        p2 = p1 + upVec * (capsule->height * 0.4f);
        capsuleCastHeight = capsule->height * 0.45f;
    }
    capsuleCastDist = 0.25f * r;
    sweepBase = position;
    sweepHeight = position + upVec * (0.25f * r);
}

// Turns raw stick values into inputX and inputY, then eases the smoothed pair towards them. The
// caller must make sure FPSPlayerComponent is set, since it is read here without a check.
void FPSRigidBodyWalker::FilterInput(float dt) {
    const float look = SmoothMouseLookComponent ? SmoothMouseLookComponent->inputY : 0.0f;
    const float my = InputComponent->moveY;
    const float mx = InputComponent->moveX;
    const float now = Time::time();
    const bool proneLookingUp = prone && look > kProneLookUpLimit;
    const bool wallAhead =
        Physics::CapsuleCast(sweepBase, sweepHeight, 0.45f * capsuleCheckRadius, myTransform->forward(), hit2,
                             capsuleCastDist, clipMask, QueryTriggerInteraction::Ignore);
    if (wallAhead && !climbing) {
        // On the ground a collider with a rigidbody does not stop the input, so loose objects can
        // be pushed. Shortly after leaving the ground either kind blocks, which keeps a jumping
        // player from pressing into a wall and sticking to it.
        const bool blocks =
            (!hit2.collider->attachedRigidbody() && grounded) || now < airTime + kWallBlockAirWindow;
        if (blocks && !hit2.collider->isTrigger) {
            // Backing away from the wall stays possible; forward input is dropped.
            inputY = (my < 0.0f && !proneLookingUp) ? my : 0.0f;
            InputYLerpSpeed = 128.0f;  // the forward input snaps: no sliding into the wall
        } else {
            inputY = proneLookingUp ? 0.0f : my;
        }
    } else {
        if (!sprintActive) {
            inputY = my;
            // Writing the smoothed value as well stops the player at once instead of letting it
            // ease out.
            if (proneLookingUp) inputY = inputYSmoothed = 0.0f;
        } else if (forwardSprintOnly || my > 0.05f) {
            // Sprinting goes straight to full input. With forwardSprintOnly this happens even when
            // the stick is idle; UpdateSprintCancels then ends the sprint in the same step because
            // moveY is not positive.
            inputY = inputYSmoothed = 1.0f;
        } else if (my < -0.05f) {
            inputY = inputYSmoothed = -1.0f;
        } else {
            inputY = my;
        }
        InputYLerpSpeed = swimming ? 3.0f : InputLerpSpeed;
    }
    // Water makes steering sluggish: with a step of 0.02 s, a rate of 3 closes 6% of the remaining
    // gap per step.
    InputXLerpSpeed = swimming ? 3.0f : InputLerpSpeed;
    inputX = mx;
    if (!sprintActive && proneLookingUp) inputX = inputXSmoothed = 0.0f;
    if (FPSPlayerComponent->restarting) inputX = inputY = 0.0f;
    inputXSmoothed = Mathf::Lerp(inputXSmoothed, inputX, dt * InputXLerpSpeed);
    inputYSmoothed = Mathf::Lerp(inputYSmoothed, inputY, dt * InputYLerpSpeed);
}

void FPSRigidBodyWalker::UpdateFalling() {
    const float now = Time::time();
    const float height = myTransform->position().y;
    if (!grounded) {
        // Records the moment of leaving the ground just once per flight. The coyote time, the wall
        // block and the re-arming of the landing sound all count from airTime.
        if (airTimeState) {
            airTime = now;
            airTimeState = false;
        }
        if (!falling) {
            falling = true;
            // The drop is measured from the first airborne step, not from the top of a jump, so
            // hopping on level ground gives a drop near 0.
            fallStartLevel = height;
        }
        fallingDistance = fallStartLevel - height;
        return;
    }
    airTimeState = true;
    if (!falling) return;
    fallingDistance = 0.0f;
    // Starts the delay before the next jump that UpdateJump checks against antiBunnyHopFactor.
    landStartTime = now;
    const float drop = fallStartLevel - height;
    if (drop > kLandClipDrop) {
        if (!inWater) PlayLandingSound();
        PlayCameraClip("CameraLand");
    }
    // The threshold decides whether it hurts, but the whole drop is charged: with a threshold of
    // 5, falling from 10 to 4 costs 6 times the multiplier, not 1. Landing in water costs nothing.
    if (height < fallStartLevel - fallDamageThreshold && !inWater) CalculateFallingDamage(drop);
    falling = false;
}

void FPSRigidBodyWalker::CalculateFallingDamage(float fallDistance) {
    if (fallDamageMultiplier > 0.0f && FPSPlayerComponent)
        FPSPlayerComponent->ApplyDamage(fallDamageMultiplier * fallDistance);
}

// sprintStartState and sprintEndState let the press and the release each be handled once, and each
// clears the other.
void FPSRigidBodyWalker::UpdateSprintButton() {
    const float now = Time::time();
    const float ts = Time::timeScale();
    const bool movingForSprint = forwardSprintOnly ? inputY != 0.0f : (inputX != 0.0f || inputY != 0.0f);
    const bool held = InputComponent->sprintHold;
    if (movingForSprint && held) {
        if (!sprintStartState) {
            sprintStart = now;
            sprintStartState = true;
            sprintEndState = false;
            // sprintEnd lies in the past, so every press toggles.
            if (sprintEnd - now < sprintDelay * ts) sprintActive = !sprintActive;
        }
    } else if (movingForSprint) {
        if (!sprintEndState) {
            sprintEnd = now;
            sprintEndState = true;
            sprintStartState = false;
            // With sprintDelay 0.4, letting go after 0.3 s leaves the sprint on, and after 0.6 s
            // ends it. The delay shrinks with the time scale: at half speed it is 0.2 of game
            // time.
            if (now - sprintStart > sprintDelay * ts) sprintActive = false;
        }
    } else if (!held) {
        // Coming to rest with the button up ends the sprint in each mode.
        sprintActive = false;
    }
    // UpdateSprintCancels runs next and can take this away again within the same step.
    if (held) sprintActive = true;
}

void FPSRigidBodyWalker::UpdateSprintCancels() {
    InputControl& in = *InputComponent;
    FPSPlayer* player = FPSPlayerComponent.get();
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    const bool zoomed = player && player->zoomed;
    // Collects the reasons to stop sprinting. The reload test stands last, so the weapon is asked
    // just when nothing before it has cancelled the sprint.
    const bool cancel =
        (sprintActive && in.fireHold) || (sprintActive && in.zoomHold && weapon && weapon->canZoom) ||
        (zoomed && in.fireHold) ||
        (forwardSprintOnly && ((inputY <= 0.0f && inputX != 0.0f) || in.moveY <= 0.0f || inputY < 0.0f)) ||
        (jumping && jumpCancelsSprint) || swimming || climbing || (weapon && weapon->meleeActive) ||
        (limitedSprint && staminaForSprintAmt <= 0.0f) ||
        (sprintActive && in.reloadPress && !sprintReload && WeaponStartsReload());
    if (cancel) {
        sprintActive = false;
        cancelSprint = true;
    }
    // breathFxState makes the panting play once per exhaustion; it is cleared when stamina comes
    // back.
    if (limitedSprint && staminaForSprintAmt <= 0.0f && !breathFxState) {
        if (player && catchBreathSound) PlayAtCamera(player->catchBreath.get());
        breathFxState = true;
    }
    // Without zoom held the flag falls in the same step it was raised. With zoom held it stays and
    // keeps canRun off until the button is let go.
    if (!sprintActive && !in.zoomHold) cancelSprint = false;
    if (limitedSprint && staminaForSprintAmt <= 0.0f) staminaDepleted = true;
}

bool FPSRigidBodyWalker::WeaponStartsReload() const {
    return WeaponBehaviorComponent && WeaponBehaviorComponent->CheckForReload();
}

bool FPSRigidBodyWalker::ThirdPersonChoice() const {
    return FPSPlayerComponent && FPSPlayerComponent->thirdperson;
}

// Decides whether the player really runs, as opposed to having asked for it through sprintActive,
// and drains or refills stamina. Stamina is counted in seconds: a staminaForSprint of 8 allows 8 s
// of running.
void FPSRigidBodyWalker::UpdateRunningAndStamina(float dt) {
    const float now = Time::time();
    const bool runInput = (inputY > 0.0f && forwardSprintOnly) || (moving && !forwardSprintOnly);
    if (runInput && sprintActive && !crouched && !prone && !cancelSprint && grounded) {
        canRun = true;
        if (FPSPlayer* player = FPSPlayerComponent.get()) {
            player->zoomed = false;
            // Sprinting leaves a view that aiming forced into first person.
            if (!player->ontaxi) {
                if (player->CameraControlComponent)
                    player->CameraControlComponent->thirdPersonActive = ThirdPersonChoice();
                if (VisibleBody) VisibleBody->SetActive(ThirdPersonChoice());
            }
        }
        // Arms the stop time, so sprintStopTime is taken once, at the first step without running.
        sprintStopState = true;
        if (limitedSprint && staminaForSprintAmt > 0.0f) {
            staminaForSprintAmt -= dt;
            SetStaminaBar();
        }
        return;
    }
    if (sprintStopState) {
        sprintStopTime = now;
        sprintStopState = false;
    }
    canRun = false;
    if (!limitedSprint) return;
    // Without the wait, stamina flows back as soon as the run ends, even after full exhaustion.
    if (!sprintRegenWait) {
        if (staminaForSprintAmt < staminaForSprint) {
            staminaForSprintAmt += dt;
            SetStaminaBar();
            breathFxState = false;
        }
    } else if (!staminaDepleted) {
        if (staminaForSprintAmt < staminaForSprint) {
            staminaForSprintAmt += dt;
            SetStaminaBar();
        }
    } else if (now > sprintStopTime + sprintRegenTime) {
        staminaForSprintAmt = 1.0f + dt;
        SetStaminaBar();
        breathFxState = false;
        staminaDepleted = false;
    }
}

// The bar is full at the tuned stamina, whatever that tuning is.
void FPSRigidBodyWalker::SetStaminaBar() const {
    if (!staminabar) return;
    Image* bar = staminabar->GetComponent<Image>();
    // The check on staminaForSprint avoids a division by zero. With 3 of 8 left the bar shows
    // 0.375.
    if (bar && staminaForSprint > 0.0f) bar->SetFillAmount(staminaForSprintAmt / staminaForSprint);
}

void FPSRigidBodyWalker::UpdateSpeed(float dt) {
    if (canRun) {
        if (speed < sprintSpeed - 0.1f)
            speed += kSprintRamp * dt;
        else if (speed > sprintSpeed + 0.1f)
            speed -= kSprintRamp * dt;
    } else {
        const float target = swimming ? swimSpeed : walkSpeed * moveSpeedMult;
        if (speed > target + 0.1f)
            speed -= kWalkRamp * dt;
        else if (speed < target - 0.1f)
            speed += kWalkRamp * dt;
    }
    // Each factor drifts at 1 per second between 1 and its floor, so slowing to 0.55 takes 0.45 s.
    // ApplyMovement multiplies them, so they add up: 0.55 for crouching and 0.6 for going
    // backwards leave 0.33.
    auto toward = [dt](float& amount, bool lowered, float floor) {
        amount = Mathf::MoveTowards(amount, lowered ? floor : 1.0f, dt);
    };
    toward(zoomSpeedAmt, zoomSpeed, zoomSpeedPercentage);
    // midPos comes from the previous step. Testing it as well as crouched means that a prone
    // player with a low camera height gets the crouch factor on top of the prone one.
    toward(crouchSpeedAmt, crouched || midPos < standingCamHeight, crouchSpeedPercentage);
    toward(proneSpeedAmt, prone && midPos < standingCamHeight, proneSpeedPercentage);
    toward(speedAmtY, inputY < 0.0f, backwardSpeedPercentage);
    toward(speedAmtX, inputX != 0.0f && inputY == 0.0f, strafeSpeedPercentage);
}

void FPSRigidBodyWalker::UpdateCapsuleHeight(float dt) {
    if (Time::timeSinceLevelLoad() <= kStanceSettleTime) return;
    // Equals standing height / 2.24, so tall players change stance in the same time as short ones
    // of like proportions.
    const float f = playerHeightMod / kReferenceHeight + 1.0f;
    if (prone) {
        midPos = proneCamHeight;
        // Prone takes its height at once; the other two stances move towards theirs and stop
        // exactly on it. From 2.24 down to a crouching height of 1.25 takes about 0.25 s.
        capsule->height = crouchingCapsuleHeight / 1.15f;
    } else if (crouched) {
        midPos = crouchingCamHeight;
        capsule->height = std::max(capsule->height - f * dt * 4.0f, crouchingCapsuleHeight);
    } else {
        midPos = standingCamHeight;
        capsule->height = std::min(capsule->height + f * 0.9f * dt * 4.0f, standingCapsuleheight);
    }
}

// Picks a sideways target, negative for left, and eases leanPos towards it. The target falls back
// to 0 when a condition fails, so starting to sprint or leaving the ground straightens the player.
void FPSRigidBodyWalker::UpdateLean(float dt) {
    if (!allowLeaning) {
        if (leanCol) leanCol->SetEnabled(false);
        leanAmt = 0.0f;
        return;
    }
    if (leanDistance <= 0.0f) return;
    const float r = capsuleCheckRadius;
    float target = 0.0f;
    const bool left = InputComponent->leanLeftHold;
    const bool right = InputComponent->leanRightHold;
    const bool alive = FPSPlayerComponent && FPSPlayerComponent->hitPoints > 0.0f;
    // Holding both lean buttons cancels out.
    if (Time::timeSinceLevelLoad() > kStanceSettleTime && alive && !sprintActive && !prone && grounded &&
        left != right) {
        const Vector3 position = myTransform->position();
        leanCheckPos = crouched ? position : position + upVec * r;
        leanFactorAmt = crouched ? crouchLeanAmt : standLeanAmt;
        leanCheckPos2 = position + upVec * (capsule->height * 0.5f - r);
        const Vector3 side = left ? -myTransform->right() : myTransform->right();
        // With leanDistance 0.75 and a stance factor of 0.5, the lean reaches 0.375 to the side.
        const float reach = leanDistance * leanFactorAmt;
        // A wall within reach blocks the lean entirely.
        if (!Physics::CapsuleCast(leanCheckPos, leanCheckPos2, 0.8f * r, side, capHit, reach, clipMask,
                                  QueryTriggerInteraction::Ignore))
            target = left ? -reach : reach;
    }
    leanAmt = target;
    // The collider's centre jumps straight to the target, while leanPos follows smoothly.
    if (sphereCol && sphereCol->enabled()) sphereCol->center.x = leanAmt;
    // leanVel carries the easing speed from one step to the next and should not be reset between
    // calls.
    leanPos = Mathf::SmoothDamp(leanPos, leanAmt, leanVel, 0.1f, Mathf::Infinity, dt);
    if (leanCol) {
        leanCol->SetEnabled(std::fabs(leanAmt) > 0.1f);
        leanCol->height = crouched ? 0.75f : 1.5f;
    }
}

// Reads the current velocity first, so the horizontal part is kept.
void FPSRigidBodyWalker::SetVerticalVelocity(float y) {
    Vector3 v = RigidbodyComponent->velocity();
    v.y = y;
    RigidbodyComponent->SetVelocity(v);
}

// Casts from the body position p1, so UpdateCastGeometry must have run in this step.
bool FPSRigidBodyWalker::CastFromFeetHitsFloor() const {
    RaycastHit floor;
    return Physics::CapsuleCast(p1, p2, 0.9f * capsuleCheckRadius, -upVec, floor, capsuleCastHeight, clipMask,
                                QueryTriggerInteraction::Ignore);
}

// Sets vertical speed from the look angle while the player pushes forward. Without forward input
// it zeroes the speed, which also stops the pushes that the climb and swim code add each step from
// piling up.
void FPSRigidBodyWalker::UpdateVerticalSwimClimbSpeed() {
    const float look = SmoothMouseLookComponent ? SmoothMouseLookComponent->inputY : 0.0f;
    if (InputComponent->moveY <= 0.1f) {
        SetVerticalVelocity(0.0f);
        return;
    }
    // With climbSpeed 4, looking up 48 degrees gives 1.2, looking level 0.2, and looking down 48
    // degrees -0.8. ApplyMovement adds the same amount once more while climbing.
    if (climbing) {
        // Looking up climbs faster, looking down climbs down.
        verticalSpeedAmt =
            Mathf::Clamp(climbSpeed * 0.25f * look / kLookToSpeed + 0.2f, -climbSpeed, climbSpeed);
    } else {
        verticalSpeedAmt = Mathf::Clamp(verticalSpeedAmt, -swimSpeed, swimSpeed);
        if (!belowWater) {
            // At the surface the player stays level unless looking steeply down: at -60 degrees
            // with swimSpeed 4 the speed is 1 - 5 = -4, a dive.
            verticalSpeedAmt = look < -55.0f ? 1.0f - swimSpeed * std::fabs(look / kLookToSpeed) : 0.0f;
        } else if (look <= -15.0f && CastFromFeetHitsFloor()) {
            verticalSpeedAmt = 0.0f;
        } else {
            // The added 1 makes a level swimmer rise slowly. With swimSpeed 4, the balance point
            // is at 12 degrees below level.
            verticalSpeedAmt = swimSpeed * look / kLookToSpeed + 1.0f;
        }
    }
    SetVerticalVelocity(verticalSpeedAmt);
}

void FPSRigidBodyWalker::UpdateDrowning() {
    FPSPlayer* player = FPSPlayerComponent.get();
    if (!player || player->invulnerable) return;
    const float now = Time::time();
    if (holdingBreath) {
        // With holdBreathDuration 15, the flag is set after 10 s and damage starts after 15 s. The
        // flag is what makes the player gasp on coming up, so a short dive ends silently.
        if (now - diveStartTime > holdBreathDuration / 1.5f) drowning = true;
        if (now - diveStartTime > holdBreathDuration && now > drownStartTime) {
            player->ApplyDamage(drownDamage);
            // drownStartTime holds the earliest time of the next hit, which spaces the damage 1.75
            // s apart.
            drownStartTime = now + kDrownRepeat;
        }
    } else if (drowning) {
        PlayAtCamera(player->gasp.get(), 0.75f);
        drowning = false;
    }
}

// Casts a short capsule down from the body. Climbing and swimming count as grounded too, which
// allows steering and ends a fall. capHit is shared with UpdateLean, so the ground tag must be
// read after this cast.
void FPSRigidBodyWalker::UpdateGrounding() {
    const bool hit =
        Physics::CapsuleCast(p1, p1 + upVec * (capsule->radius * 0.8f), capsuleCheckRadius, -upVec, capHit,
                             capsuleCastHeight, clipMask, QueryTriggerInteraction::Ignore);
    grounded = hit || climbing || swimming;
    FPSPlayer* player = FPSPlayerComponent.get();
    Footsteps* steps = FootstepsComponent.get();
    if (!steps) return;
    const bool driving = player && player->driving;
    if (climbing) {
        if (steps->dirtLand && !driving) landfx = steps->dirtLand;
        return;
    }
    if (hit && !inWater && !swimming && !driving) FollowGroundTag(capHit.collider->gameObject()->tag());
}

// The landing clip follows the ground; "Stone" ground is an offence while the police watch.
void FPSRigidBodyWalker::FollowGroundTag(const std::string& tag) {
    Footsteps& steps = *FootstepsComponent;
    FPSPlayer* player = FPSPlayerComponent.get();
    // Keeps the player's water flag and its linked object in step, so they should be changed
    // together through this helper.
    auto setWaterState = [player](bool on) {
        if (!player) return;
        player->waterstay = on;
        if (player->seaplaneinv) player->seaplaneinv->SetActive(on);
    };
    if (tag == "Water") {
        const bool waterOn = player && player->waterstay && landfx == steps.waterLand;
        if (steps.waterLand && !waterOn) {
            landfx = steps.waterLand;
            setWaterState(true);
        }
        return;
    }
    if (tag == "Dirt") {
        if (steps.dirtLand) landfx = steps.dirtLand;
        return;
    }
    if (tag == "Wood") {
        if (steps.woodLand) landfx = steps.woodLand;
        return;
    }
    if (tag == "Metal") {
        if (steps.metalLand) landfx = steps.metalLand;
        return;
    }
    const bool stone = tag == "Stone";
    // policefloat has to be below 1 and is raised by 1, so standing on stone does not trigger this
    // again until something lowers it.
    if (stone && player && player->policefloat < 1.0f && player->onthelevelbool && player->police) {
        player->policefloat += 1.0f;
        player->spawndelayint += 1;
        if (HasMethod(player, "delayactivespaw")) player->StartRoutine("delayactivespaw");
        if (const MethodInfo* stars = player->type().FindMethod("Updatestars")) stars->call(player, {});
    }
    const bool waterOn = player && player->waterstay;
    // Stone and unlisted tags share the dirt clip. For an unlisted tag without such a clip, landfx
    // and the water state stay as they are.
    if ((waterOn || landfx != steps.dirtLand) && (stone || steps.dirtLand)) {
        landfx = steps.dirtLand;
        setWaterState(false);
    }
}

// Pushes the body towards the wanted velocity by adding the difference to the one sampled at the
// start of the step. The player can still steer briefly after walking off an edge.
void FPSRigidBodyWalker::ApplyMovement() {
    // On a diagonal both axes are scaled down: with diagonalStrafeAmt 0.7, input (1, 1) has length
    // 0.99 instead of 1.41.
    limitStrafeSpeed = (std::fabs(inputX) > 0.5f && std::fabs(inputY) > 0.5f) ? diagonalStrafeAmt : 1.0f;
    FPSPlayer* player = FPSPlayerComponent.get();
    const float now = Time::time();
    const bool canSteer = grounded || climbing || swimming || now < airTime + kCoyoteTime;
    if (!canSteer || !player || player->hitPoints <= 1.0f) return;
    if (player->restarting) {
        if (SmoothMouseLookComponent) SmoothMouseLookComponent->SetEnabled(false);
        return;
    }
    const Vector3 local(inputXSmoothed * limitStrafeSpeed, 0.0f, inputYSmoothed * limitStrafeSpeed);
    moveDirection = myTransform->TransformDirection(local) * speed * speedAmtX * speedAmtY * crouchSpeedAmt *
                    proneSpeedAmt * zoomSpeedAmt;
    velocityChange = moveDirection - velocity;
    const float cap = static_cast<float>(maxVelocityChange);
    // The cap limits how sharply speed changes: with a cap of 2, going from 1 to 4.5 takes two
    // steps, adding 2 and then 1.5.
    velocityChange.x = Mathf::Clamp(velocityChange.x, -cap, cap);
    velocityChange.z = Mathf::Clamp(velocityChange.z, -cap, cap);
    // Vertical speed is left to gravity, jumps and swimming, except while climbing.
    velocityChange.y = 0.0f;
    if (climbing) {
        if (InputComponent->moveY > 0.1f) {
            velocityChange.y = verticalSpeedAmt;
        } else if (InputComponent->jumpHold) {
            velocityChange.y = climbSpeed * 0.75f;
            // Makes the next Update count the player as moving although the stick is idle.
            // FilterInput overwrites it in the next step.
            inputY = 1.0f;
        } else if (InputComponent->crouchHold) {
            velocityChange.y = -climbSpeed * 0.75f;
            inputY = -1.0f;
        }
    }
    RigidbodyComponent->AddForce(velocityChange, ForceMode::VelocityChange);
}

// Chooses one of three regimes: none on a climb, own buoyancy in water, and strengthened gravity
// elsewhere.
void FPSRigidBodyWalker::ApplyGravityAndSwimForces(float dt) {
    const float now = Time::time();
    if (climbing) {
        RigidbodyComponent->useGravity = false;
        return;
    }
    if (swimming) {
        RigidbodyComponent->useGravity = false;
        if (now < swimStartTime + kSwimPlungeTime) {
            // The entry plunge, unless the player just landed (walked in).
            if (!(now < landStartTime + 0.3f) && !CastFromFeetHitsFloor())
                RigidbodyComponent->AddForce(Vector3(0.0f, -kSwimPlungeSpeed, 0.0f),
                                             ForceMode::VelocityChange);
            return;
        }
        if (InputComponent->jumpHold) {
            if (belowWater) {
                // The rate of 4 per second reaches the full 3 after 0.75 s. Left alone under
                // water, the swimmer sinks at 0.2.
                swimmingVerticalSpeed = Mathf::MoveTowards(swimmingVerticalSpeed, 3.0f, 4.0f * dt);
                // Holding jump to swim up must not turn into a leap at the surface; canWaterJump
                // returns once the button is released there.
                if (holdingBreath) canWaterJump = false;
            } else {
                swimmingVerticalSpeed = 0.0f;
            }
        } else if (InputComponent->crouchHold) {
            swimmingVerticalSpeed = Mathf::MoveTowards(swimmingVerticalSpeed, -3.0f, 4.0f * dt);
        } else {
            swimmingVerticalSpeed =
                belowWater ? Mathf::MoveTowards(swimmingVerticalSpeed, -0.2f, 4.0f * dt) : 0.0f;
        }
        if (!belowWater && !InputComponent->jumpHold) canWaterJump = true;
        RigidbodyComponent->AddForce(Vector3(0.0f, swimmingVerticalSpeed, 0.0f), ForceMode::VelocityChange);
        return;
    }
    // Double gravity while standing or airborne; a crouched or prone player on the ground is spared it.
    if (!((crouched || prone) && grounded))
        RigidbodyComponent->AddForce(Physics::gravity() * RigidbodyComponent->mass, ForceMode::Force);
    // Climbing and swimming switch gravity off, and this is where it comes back.
    RigidbodyComponent->useGravity = true;
}

void FPSRigidBodyWalker::LimitVerticalSpeed() {
    const Vector3 v = RigidbodyComponent->velocity();
    // Upward speed alone is limited; a fall passes through unchanged.
    if (v.y > verticalSpeedLimit) SetVerticalVelocity(Mathf::Clamp(v.y, -500.0f, verticalSpeedLimit));
}

// ---- helpers ----

bool FPSRigidBodyWalker::Clear(const Vector3& a, const Vector3& b, float radius) const {
    return !Physics::CheckCapsule(a, b, radius, clipMask, QueryTriggerInteraction::Ignore);
}

// UpdateFalling and UpdateJump can both report the same landing. landState lets just the first one
// sound, until 0.2 s in the air clears it.
void FPSRigidBodyWalker::PlayLandingSound() {
    if (!landfx || landState) return;
    PlayAtCamera(landfx.get());
    landState = true;
}

void FPSRigidBodyWalker::PlayCameraClip(const char* clip) {
    Animation* anim = CameraAnimationComponent.get();
    if (!anim || !anim->GetClip(clip)) return;
    // A clip still running is taken back to its start, so a quick second jump or landing shows the
    // full motion.
    if (anim->IsPlaying(clip)) anim->Rewind(clip);
    anim->CrossFade(clip, kCameraClipFade, PlayMode::StopAll);
}

// Falls back to the body's position when Start found no main camera.
void FPSRigidBodyWalker::PlayAtCamera(AudioClip* clip, float volume) const {
    const Vector3 at = mainCamTransform ? mainCamTransform->position() : myTransform->position();
    PlayAudioAtPos::PlayClipAt(clip, at, volume, 0.0f);
}
