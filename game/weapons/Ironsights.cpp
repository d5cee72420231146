#include "game/weapons/Ironsights.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HorizontalBob.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VerticalBob.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponPivot.h"

REGISTER_ENUM(Ironsights::zoomType, "hold", "toggle", "both");

REGISTER_COMPONENT(Ironsights, Behaviour) {
    FIELDS(SmoothMouseLook, PlayerWeaponsComponent, FPSWalker, VerticalBob, HorizontalBob, FPSPlayerComponent,
           InputComponent, WeaponBehaviorComponent, WeaponPivotComponent, GunAnimationComponent, playerObj,
           weaponObj, CameraObj, WeapCameraObj, gunObj, gun, pivot, nextPosX, nextPosY, nextPosZ, zPosRecNext,
           newPosX, newPosY, newPosZ, zPosRec, dampVel, recZDamp, tempGunPos, defaultFov, sprintFov,
           weaponCamFovDiff, nextFov, newFov, FovSmoothSpeed, dampFOV, dzAiming, zoomMode, zoomSensitivity,
           sightsUpSnd, sightsDownSnd, zoomSfxState, reloading, sprintStrafeRoll, walkStrafeRoll, lookRoll,
           btLookRoll, swimLookRoll, rollReturnSpeed, rollReturnSpeedSwim, idleBobAmt, swimBobAmt,
           strafeSideAmt, pivotBobAmt, WalkHorizontalBobAmount, WalkVerticalBobAmount, WalkBobPitchAmount,
           WalkBobRollAmount, WalkBobYawAmount, WalkBobSpeed, CrouchHorizontalBobAmount,
           CrouchVerticalBobAmount, CrouchBobPitchAmount, CrouchBobRollAmount, CrouchBobYawAmount,
           CrouchBobSpeed, ProneHorizontalBobAmount, ProneVerticalBobAmount, ProneBobPitchAmount,
           ProneBobRollAmount, ProneBobYawAmount, ProneBobSpeed, ZoomHorizontalBobAmount,
           ZoomVerticalBobAmount, ZoomBobPitchAmount, ZoomBobRollAmount, ZoomBobYawAmount, ZoomBobSpeed,
           SprintHorizontalBobAmount, SprintVerticalBobAmount, SprintBobPitchAmount, SprintBobRollAmount,
           SprintBobYawAmount, SprintBobSpeed, GBamt, HBamt, HRamt, HYamt, HPamt, horizontalGunPosAmt,
           weaponSprintXPositionAmt, gunup, gunRunSide, gunRunUp, sprintBob, sprintBobAmtX, sprintBobAmtY,
           yDampSpeed, zDampSpeed, bobDir, bobMove, sideMove, switchMove, climbMove, jumpmove, jumpAmt, idleX,
           idleY, side, raise, gunAnimTime, proneSwayX, proneSwayY, pivotAmt, dampVel2, rotateAmtNeutral,
           gunPosBack, gunPosUp, gunPosSide, aSource);
}
