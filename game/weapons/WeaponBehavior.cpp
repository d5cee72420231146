#include "game/weapons/WeaponBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/AmmoText.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VisibleBody.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponEffects.h"
#include "game/weapons/WeaponPivot.h"

REGISTER_COMPONENT(WeaponBehavior, Behaviour) {
    FIELDS(
        playerObj, weaponObj, ammoGuiObj, AmmoText1, myTransform, mainCamTransform, FPSWalkerComponent,
        PlayerWeaponsComponent, IronsightsComponent, FPSPlayerComponent, InputComponent, MouseLookComponent,
        WeaponEffectsComponent, CameraControlComponent, WeaponPivotComponent, VisibleBodyComponent,
        weaponDropObj, weaponMesh, initialWeaponMeshScale, thirdpersonState, weaponMeshInitalPos,
        AnimationComponent, WeaponAnimationComponent, CameraAnimationComponent, haveWeapon, cycleSelect,
        droppable, addsToTotalWeaps, weaponNumber, ammo, bulletsLeft, bulletsPerClip, bulletsToReload,
        maxAmmo, damage, damageAmt, force, range, rangeAmt, fireRate, projectileCount, hitCount,
        projectilePoolIndex, projSpawnForward, projectile, projBody, projectileForce, pullProjectileForce,
        minimumProjForce, projectileForceAmt, projRotUp, projRotSide, fireOnRelease, fireOnReleaseState,
        doReleaseFire, doCamReleaseAnim1, CamReleaseAnim1speed, doCamReleaseAnim2, CamReleaseAnim2speed,
        doCamPullAnim1, CamPullAnim1speed, doCamPullAnim2, CamPullAnim2speed, useWeaponKick, pullTime,
        pullTimer, releaseTime, releaseTimer, maxHoldTime, fireHoldTimer, fireHoldMult, pullBackAmt,
        pullAnimState, releaseAnimState, fireModeSelectable, fireModeState, semiAuto, semiState, burstFire,
        burstAndAuto, burstShots, burstState, burstShotsFired, burstHold, silentShots, initialSilentShots,
        fireableUnderwater, waterFireState, unarmed, secondpistol, baseball, secondweapon, doReload,
        nonReloadWeapon, swingSide, shootStartTime, showAimingCrosshair, showZoomedCrosshair, meleeSwingDelay,
        offhandMeleeAttack, meleeAttackTime, offhandMeleeDelay, offhandMeleeRange, offhandMeleeDamage,
        allowDownwardMelee, meleeIfNoAmmo, lastMeleeTime, meleeBlendState, meleeActive, dropWillDupe,
        weaponUnzoomXPosition, weaponUnzoomYPosition, weaponUnzoomZPosition, weaponZoomXPosition,
        weaponZoomYPosition, weaponZoomZPosition, blockRoll, weaponBackstabXPosition, weaponBackstabYPosition,
        weaponBackstabZPosition, backstabRoll, weapRollAmt, strafeSmoothed, weaponSprintXPosition,
        weaponSprintYPosition, weaponSprintZPosition, verticalDZUpper, verticalDZLower, horizontalDZ, canZoom,
        zoomIsBlock, canJumpZoom, hitCancelsBlock, slomoBackstab, blockDefenseAmt, blockCoverage,
        onlyBlockMelee, shootFromBlock, zoomFOV, zoomFOVDz, zoomSensitivity, swayAmountUnzoomed,
        swayAmountZoomed, idleSwayAmt, swimIdleSwayAmt, zoomIdleSwayAmt, pivotWhenZoomed, PistolSprintAnim,
        verticalWeapon, hideAnimState, sprintBobAmountX, sprintBobAmountY, walkBobAmountX, walkBobAmountY,
        zBobWalk, zBobSprint, pivotBob, pivotBobSpeed, doWeaponRoll, rollRot, rollNeutralAngle, rollVel,
        rollBobAmt, initialRollAngle, rollSmoothSpeed, rollSmoothSpeedAmt, rollSwayAmt, zoomRollBob,
        walkRollBob, sprintRollBob, strafeRoll, strafeSideUnzoom, strafeSideZoom, strafeSideSprint,
        fireAnimSpeed, fireAnimFadeSpeed, meleeAnimSpeed, PullAnimSpeed, bulletMask, liquidMask, gunAngleVel,
        gunAnglesTarget, gunAngles, canShoot, shooting, sprintAnimState, sprintState, recoveryTime,
        horizontal, vertical, bulletsNeeded, bulletsReloaded, reloadTime, reloadStartTime, reloadState,
        sprintReloadState, reloadEndTime, reloadAnimSpeed, shellRldAnimSpeed, readyAnimSpeed, readyTime,
        offhandThrowReadyMod, readyTimeAmt, isOffhandThrow, recoveryTimeAmt, startTime, reloadLastTime,
        reloadLastStartTime, lastReload, cantFireState, shotOrigin, origin, direction, shotOriginDist,
        weaponLookDirection, lookDirection, muzzleFlash, muzzleFlashReduction, muzzleFlashColor,
        muzzleLightObj, muzzleLightDelay, muzzleLightReduction, muzzleRendererComponent, muzzleLightComponent,
        muzzleSmokeComponent, useBarrelSmoke, barrelSmokeShots, smokeForward, barrelSmokeOffset,
        bulletsJustFired, emitBarrelSmoke, barrelSmokeTime, useMuzzleSmoke, muzzleSmokeOffset,
        muzzleSmokeColor, muzzleSmokeAlpha, useTracers, tracerOffset, tracerDist, tracerSwimDist,
        tracerDistTp, capsule, shadeWeapon, manualShadingMode, shaded, sunLightObj, litPos, ignoreMeshShading,
        meshRenderers, tempWeapMaterials, materialList, updateInterval, lastUpdate, shadeColor, smoothedColor,
        initSpec, smoothedSpec, shotSpread, shotSpreadAmt, kickRotation, kickUp, kickSide, kickRoll,
        kickRollState, kickUpAmt, kickSideAmt, kickRollAmt, kickBackAmtUnzoom, kickBackAmtZoom, useViewClimb,
        viewClimbUp, viewClimbSide, viewClimbRight, useRecoilIncrease, shotsBeforeRecoil, viewKickIncrease,
        aimDirRecoilIncrease, randZkick, spawnShell, shellRBPoolIndex, shell, shell2, shellEjectDirection,
        shellEjectPosition, shellEjectPositionZoom, shellEjectPos, shellScale, shellEjectDelay, shellForce,
        shellUp, shellSide, shellForward, shellRotateUp, shellRotateSide, shellDuration, aSources, firefx,
        otherfx, fireSnd, meleeSnd, fireVol, reloadSnd, reloadLastSnd, noammoSnd, readySnd, pullSnd,
        blockSound, nextFireTime, schedulingTime, lastFireTime, firingPauseMinimumTime, autoFireAsource1,
        autoFireAsource2, curAutofireAsource, firePitch, useLight, lightBaseObj, flipLightFacing,
        lightOnState, useZoomSwitch, lightOn, lightConeMesh, spot, point, minigun, rpg, pistol);
}
