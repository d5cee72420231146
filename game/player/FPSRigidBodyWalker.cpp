#include "game/player/FPSRigidBodyWalker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/player/Footsteps.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_ENUM(FPSRigidBodyWalker::sprintType, "hold", "toggle", "both");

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
