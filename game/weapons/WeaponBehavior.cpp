#include "game/weapons/WeaponBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationState.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"
#include "game/npc/ArrowObject.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/AmmoText.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VisibleBody.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/ShellEjection.h"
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
    METHODS(InitializeWeapon, Fire, MuzzFlash);
    METHODS(SpawnShell, delayrocket);
}

namespace {

constexpr float kSceneSettleTime = 2.0f;
constexpr float kSpreadGrowthPower = 1.2f;
constexpr float kAimSpreadSelectableSemi = 5.0f;
constexpr float kAimSpread = 3.0f;
constexpr float kHipSpreadSelectableSemi = 0.5f;
constexpr float kCrouchSpread = 0.75f;
constexpr float kMissDistance = 20.0f;
constexpr float kChestHeight = 0.8f;
constexpr float kSprintClipGate = 0.35f;
constexpr float kRestRatio = 0.8f;  // a shot may open 80% of the rate after the last one on the audio clock
constexpr int kTouchMagazine = 999;
constexpr float kFlashAlphaMin = 0.4f;
constexpr float kFlashAlphaMax = 0.5f;
constexpr float kMuzzleLightIntensity = 8.0f;
constexpr float kReducedFlashPellets = 2.0f;
constexpr float kReducedFlashSemi = 3.5f;
constexpr float kReducedFlashAuto = 6.5f;

constexpr float kFreeAimSpawnForward = 0.5f;
constexpr float kArrowShowDelay = 0.2f;
constexpr float kNearClipForArrowDelay = 0.1f;
constexpr float kSmallShell = 3.0f;  // shells scaled above this are shrunk, not grown, in third person
constexpr float kThirdPersonShellShrink = 0.75f;
constexpr float kThirdPersonShellGrow = 2.0f;
constexpr float kThirdPersonShellPush = 1.5f;
constexpr float kRocketCameraSpeed = 1.7f;
constexpr float kRocketCameraFade = 0.35f;

float FlashReduction(int pellets, bool semi) {
    if (pellets >= 2) return kReducedFlashPellets;
    return semi ? kReducedFlashSemi : kReducedFlashAuto;
}

}  // namespace

void WeaponBehavior::Start() {
    FindLinks();
    if (weaponMesh) {
        weaponMeshInitalPos = weaponMesh->transform()->localPosition();
        initialWeaponMeshScale = weaponMesh->transform()->localScale();
        initialRollAngle = weaponMesh->transform()->localEulerAngles().z;
    }
    if (PlayerWeaponsComponent) {
        ammoGuiObj = PlayerWeaponsComponent->ammoGuiObjInstance;
        if (ammoGuiObj) AmmoText1 = ammoGuiObj->GetComponent<AmmoText>();
        sunLightObj = PlayerWeaponsComponent->sunLightObj;
    }
    TakeAudioSources();
    if (muzzleFlash) {
        muzzleRendererComponent = muzzleFlash->gameObject()->GetComponent<Renderer>();
        if (muzzleLightObj) muzzleLightComponent = muzzleLightObj->GetComponent<Light>();
    }
    UpdateShotOrigin(false);
    if (!unarmed) {
        if (meleeSwingDelay == 0.0f) {
            if (muzzleRendererComponent) muzzleRendererComponent->SetEnabled(false);
            if (muzzleLightComponent) muzzleLightComponent->SetEnabled(false);
            bulletsLeft = std::clamp(bulletsLeft, 0, bulletsPerClip);
        } else {
            bulletsLeft = bulletsPerClip;
        }
        muzzleFlashReduction = FlashReduction(projectileCount, semiAuto);
        liquidMask = LayerMask(bulletMask.value & ~(1 << kWaterLayer));
        shootStartTime = -1.0f;
        shotSpreadAmt = shotSpread;
        gunAngles = gunAnglesTarget;
        transform()->SetLocalEulerAngles(gunAngles);
        initialSilentShots = silentShots;
        ammo = std::clamp(ammo, 0, maxAmmo);
        bulletsToReload = std::clamp(bulletsToReload, 0, bulletsPerClip);
        recoveryTimeAmt = PistolSprintAnim ? 0.2f : 0.4f;
    }
    if (doReload && !secondpistol && KeyValueStore::GetInt("touch") == 1) bulletsLeft = kTouchMagazine;
}

void WeaponBehavior::FindLinks() {
    myTransform = transform();
    Camera* cam = Camera::main();
    if (cam) {
        mainCamTransform = cam->transform();
        CameraControlComponent = cam->gameObject()->GetComponent<CameraControl>();
        CameraAnimationComponent = cam->gameObject()->GetComponent<Animation>();
    }
    if (CameraControlComponent) {
        playerObj = CameraControlComponent->playerObj;
        weaponObj = CameraControlComponent->weaponObj;
    }
    AnimationComponent = gameObject()->GetComponent<Animation>();
    if (weaponMesh) WeaponAnimationComponent = weaponMesh->GetComponent<Animation>();
    if (playerObj) {
        FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
        capsule = playerObj->GetComponent<CapsuleCollider>();
    }
    if (FPSPlayerComponent) {
        FPSWalkerComponent = FPSPlayerComponent->FPSWalkerComponent;
        IronsightsComponent = FPSPlayerComponent->IronsightsComponent;
        InputComponent = FPSPlayerComponent->InputComponent;
        MouseLookComponent = FPSPlayerComponent->MouseLookComponent;
        WeaponEffectsComponent = FPSPlayerComponent->WeaponEffectsComponent;
        WeaponPivotComponent = FPSPlayerComponent->WeaponPivotComponent;
    }
    if (!FPSWalkerComponent && playerObj) FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
    if (!InputComponent && playerObj) InputComponent = playerObj->GetComponent<InputControl>();
    if (weaponObj) PlayerWeaponsComponent = weaponObj->GetComponent<PlayerWeapons>();
    if (FPSWalkerComponent && FPSWalkerComponent->VisibleBody)
        VisibleBodyComponent = FPSWalkerComponent->VisibleBody->GetComponent<VisibleBody>();
    if (!VisibleBodyComponent && CameraControlComponent)
        VisibleBodyComponent = CameraControlComponent->VisibleBodyComponent;
    if (!PlayerWeaponsComponent && transform()->parent())
        PlayerWeaponsComponent = transform()->parent()->gameObject()->GetComponent<PlayerWeapons>();
}

void WeaponBehavior::TakeAudioSources() {
    aSources.clear();
    GameObject* root = weaponObj                ? weaponObj.get()
                       : PlayerWeaponsComponent ? PlayerWeaponsComponent->gameObject()
                                                : nullptr;
    if (root)
        for (AudioSource* s : root->GetComponents<AudioSource>()) aSources.push_back(s);
    if (aSources.size() < 3) {
        Debug::LogWarning("WeaponBehavior: the weapon root needs three audio sources; shots are silent");
        return;
    }
    firefx = aSources[0];
    firefx->clip = fireSnd;
    otherfx = aSources[1];
    autoFireAsource1 = aSources[0];
    autoFireAsource2 = aSources[2];
}

void WeaponBehavior::UpdateShotOrigin(bool behindMuzzle) {
    if (shotOrigin) {
        origin = shotOrigin->position();
    } else if (muzzleFlash) {
        const float side = behindMuzzle ? -1.0f : 1.0f;
        origin = muzzleFlash->position() + muzzleFlash->forward() * (shotOriginDist * side);
        if (!behindMuzzle) muzzleFlash->SetLocalEulerAngles(Vector3::zero);
    }
}

void WeaponBehavior::InitializeWeapon() {
    FindLinks();
    TakeAudioSources();
    if (firefx) {
        firefx->spatialBlend = 0.0f;
        firefx->panStereo = 0.0f;
    }
    if (autoFireAsource2) autoFireAsource2->clip = fireSnd;
    releaseAnimState = fireOnReleaseState = pullAnimState = false;
    fireHoldTimer = fireHoldMult = 0.0f;
    firingPauseMinimumTime = fireRate;
    if (!unarmed && !doReload && !nonReloadWeapon && ammo <= 0 && FPSWalkerComponent)
        FPSWalkerComponent->hideWeapon = true;
    if (useLight) {
        if (lightConeMesh) lightConeMesh->SetEnabled(lightOn);
        if (spot) spot->SetEnabled(lightOn);
        if (point) point->SetEnabled(lightOn);
    }
    const bool realSwitch = PlayerWeaponsComponent && PlayerWeaponsComponent->switching &&
                            Time::timeSinceLevelLoad() > kSceneSettleTime;
    if (unarmed || !(ammo > 0 || doReload || meleeSwingDelay > 0.0f) || !realSwitch) return;
    if (IronsightsComponent) IronsightsComponent->reloading = false;
    StopRoutine("Reload");
    startTime = Time::time();
    gunAngles = gunAnglesTarget;
    transform()->SetLocalEulerAngles(gunAngles);
    if (isOffhandThrow) {
        isOffhandThrow = false;
        readyTimeAmt = readyTime * offhandThrowReadyMod;
        return;
    }
    readyTimeAmt = readyTime;
    if (otherfx && readySnd) otherfx->PlayOneShot(readySnd.get(), 1.0f);
    if (WeaponAnimationComponent && WeaponAnimationComponent->GetState("Ready") &&
        !(PlayerWeaponsComponent && PlayerWeaponsComponent->offhandThrowActive)) {
        WeaponAnimationComponent->Rewind("Ready");
        WeaponAnimationComponent->GetState("Ready")->SetSpeed(readyAnimSpeed);
        WeaponAnimationComponent->CrossFade("Ready", 0.35f);
    }
}

void WeaponBehavior::Update() {
    const bool running = Time::timeScale() > 0.0f && Time::deltaTime() > 0.0f;
    const bool fireHeld = InputComponent && InputComponent->fireHold;
    if (running) {
        ShrinkForThirdPerson();
        if (FPSWalkerComponent) {
            horizontal = FPSWalkerComponent->inputX;
            vertical = FPSWalkerComponent->inputY;
        }
        if (mainCamTransform && transform()->parent()) {
            weaponRay = Ray(mainCamTransform->position(), transform()->parent()->forward());
            weaponLookDirection =
                (weaponRay.GetPoint(kMissDistance) - mainCamTransform->position()).normalized();
        }
        if (!doReload && !nonReloadWeapon && ammo < 1 && FPSWalkerComponent)
            FPSWalkerComponent->hideWeapon = true;
        UpdateShotOrigin(true);
        FeedAmmoText();
        if (!unarmed && FPSPlayerComponent && FPSPlayerComponent->hitPoints >= 1.0f) {
            DryClick(fireHeld);
            SwitchFireMode(InputComponent &&
                           (InputComponent->fireModePress || InputComponent->xboxDpadUpPress));
            if (Time::time() - shootStartTime > fireRate + kShootingWindow) bulletsJustFired = 0;
        }
    }
    FollowTimeScaleWithPitch();
    if (Time::timeScale() <= 0.0f || unarmed) return;
    if (FPSPlayerComponent && FPSPlayerComponent->hitPoints <= 0.0f) {
        HideMuzzleFlashes();
        return;
    }
    FadeMuzzleFlash();
    RecoverKick();
    ShowRocketAgain();
    PullTrigger(fireHeld);
    if (Time::time() - shootStartTime > kShootingWindow) shooting = false;
    SmoothGunAngles();
}

void WeaponBehavior::ShrinkForThirdPerson() {
    if (!WeaponAnimationComponent || !weaponMesh || !CameraControlComponent) return;
    const bool third = CameraControlComponent->thirdPersonActive;
    if (third == thirdpersonState) return;
    thirdpersonState = third;
    weaponMesh->transform()->SetLocalScale(third ? Vector3::one * kThirdPersonScale : initialWeaponMeshScale);
}

void WeaponBehavior::SmoothGunAngles() {
    constexpr float kAngleSmoothing = 0.14f;
    const float dt = Time::smoothDeltaTime();
    if (dt <= 0.0f) return;
    gunAngles.x = Mathf::SmoothDampAngle(gunAngles.x, gunAnglesTarget.x, gunAngleVel.x, kAngleSmoothing,
                                         Mathf::Infinity, dt);
    gunAngles.y = Mathf::SmoothDampAngle(gunAngles.y, gunAnglesTarget.y, gunAngleVel.y, kAngleSmoothing,
                                         Mathf::Infinity, dt);
    gunAngles.z = Mathf::SmoothDampAngle(gunAngles.z, gunAnglesTarget.z, gunAngleVel.z, kAngleSmoothing,
                                         Mathf::Infinity, dt);
    transform()->SetLocalEulerAngles(gunAngles);
}

void WeaponBehavior::FeedAmmoText() {
    if (secondpistol || !AmmoText1) return;
    AmmoText1->ammoGui = bulletsLeft;
    AmmoText1->ammoGui2 = ammo;
    if (PlayerWeaponsComponent) AmmoText1->weaponselect = PlayerWeaponsComponent->currentWeapon;
    AmmoText1->showMags = doReload;
    if (doReload) AmmoText1->pistol = pistol;
}

void WeaponBehavior::FollowTimeScaleWithPitch() {
    const float scale = Time::timeScale();
    if (otherfx) otherfx->pitch = scale;
    if (!firefx) return;
    firefx->pitch = firePitch * scale;
    if (autoFireAsource2) autoFireAsource2->pitch = firefx->pitch;
}

float WeaponBehavior::sprintClipTime() const {
    if (!AnimationComponent) return 0.0f;
    AnimationState* clip =
        AnimationComponent->GetState(PistolSprintAnim ? "PistolSprinting" : "RifleSprinting");
    return clip ? clip->normalizedTime() : 0.0f;
}

bool WeaponBehavior::reloading() const {
    return IronsightsComponent && IronsightsComponent->reloading;
}

bool WeaponBehavior::zoomed() const {
    return FPSPlayerComponent && FPSPlayerComponent->zoomed;
}

void WeaponBehavior::DryClick(bool fireHeld) {
    if (!fireHeld) {
        waterFireState = false;
        cantFireState = true;
        return;
    }
    if (cantFireState && canShoot && bulletsLeft <= 0 && doReload && ammo <= 0 && !meleeIfNoAmmo &&
        sprintClipTime() < kSprintClipGate) {
        if (otherfx && noammoSnd) otherfx->PlayOneShot(noammoSnd.get(), 1.0f);
        cantFireState = false;
        shooting = false;
    }
}

void WeaponBehavior::SwitchFireMode(bool modePressed) {
    if (!modePressed) {
        fireModeState = true;
        return;
    }
    if (!fireModeState || !canShoot || reloading() || sprintClipTime() >= kSprintClipGate) return;
    burstShotsFired = 0;
    burstState = doReleaseFire = false;
    if (!fireModeSelectable) return;
    if (semiAuto) {
        semiAuto = false;
        if (burstAndAuto && !burstFire) burstFire = true;
    } else if (burstAndAuto && burstFire) {
        burstFire = false;
    } else {
        semiAuto = true;
    }
    fireModeState = false;
    muzzleFlashReduction = FlashReduction(projectileCount, semiAuto);
    if (otherfx && noammoSnd) otherfx->PlayOneShot(noammoSnd.get(), 1.0f);
}

void WeaponBehavior::PullTrigger(bool fireHeld) {
    const bool wanted =
        (fireHeld && !fireOnRelease && !meleeActive) || (fireOnRelease && doReleaseFire && !waterFireState);
    if (wanted) {
        if (semiAuto) {
            if (!semiState) {
                Fire();
                semiState = true;
            }
        } else if (burstFire) {
            if (!burstState && !burstHold) {
                burstState = true;
                if (burstShotsFired < burstShots) burstHold = true;
            }
        } else {
            Fire();
        }
    } else {
        burstHold = semiState = false;
    }
    if (burstState && burstFire) ContinueBurst();
}

void WeaponBehavior::ContinueBurst() {
    const bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;
    const bool ready = startTime + readyTimeAmt <= Time::time();
    const AnimationState* rifle =
        AnimationComponent ? AnimationComponent->GetState("RifleSprinting") : nullptr;
    const bool lowered = rifle && rifle->normalizedTime() > kSprintClipGate;
    if (canShoot && !reloading() && !switching && !lowered && ready) {
        if (burstShotsFired < burstShots) {
            Fire();
        } else {
            burstShotsFired = 0;
            burstState = false;
        }
        return;
    }
    burstShotsFired = 0;
    burstState = false;
    Fire();
}

bool WeaponBehavior::ShotGateOpen(double audioNow) {
    const bool melee = meleeActive;
    if (!melee) {
        if (doReload ? bulletsLeft <= 0 : ammo < 1) return false;
        if (semiAuto && semiState) return false;
    }
    if (CameraControlComponent && CameraControlComponent->rotating) return false;
    if (FPSWalkerComponent && FPSWalkerComponent->holdingBreath && !melee &&
        !(fireableUnderwater && !FPSWalkerComponent->lowerGunForSwim)) {
        if (cantFireState) {
            if (otherfx && noammoSnd) otherfx->PlayOneShot(noammoSnd.get(), 1.0f);
            waterFireState = true;
            cantFireState = false;
        }
        return false;
    }
    if ((reloading() || shellWeapon()) && !melee) {
        if (!doReload) {
            if (ammo <= 0) return false;
        } else if (shellWeapon() && !reloading()) {
            if (bulletsLeft <= 0) return false;
        } else if (!shellWeapon() || bulletsLeft < 2 * bulletsToReload ||
                   Time::time() - reloadEndTime <= reloadTime) {
            return false;
        }
    }
    const bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;
    if (!((canShoot && !switching) || doReleaseFire || melee)) return false;
    if (!(Time::time() - recoveryTime > recoveryTimeAmt || doReleaseFire || melee)) return false;
    if (!(startTime + readyTimeAmt < Time::time())) return false;
    if (lastFireTime + kRestRatio * fireRate > audioNow) return false;
    if (audioNow > lastFireTime + firingPauseMinimumTime) nextFireTime = audioNow;
    if (Time::timeScale() < 1.0f && Time::time() < shootStartTime + fireRate) return false;
    return audioNow > nextFireTime - schedulingTime;
}

void WeaponBehavior::Fire() {
    if (!ShotGateOpen(AudioSettings::dspTime())) return;
    firePitch = Random::Range(0.96f, 1.0f);
    if (meleeActive) {
        if (firefx && meleeSnd) firefx->PlayOneShot(meleeSnd.get(), fireVol);
        silentShots = true;
    } else {
        if (Time::timeScale() == 1.0f)
            PlayerAltAutoFireSources(nextFireTime);
        else if (firefx && fireSnd)
            firefx->PlayOneShot(fireSnd.get(), fireVol);
        silentShots = initialSilentShots;
    }
    lastFireTime = nextFireTime;
    nextFireTime += fireRate;
    if (shellWeapon()) {
        reloadStartTime = reloadEndTime = reloadLastStartTime = -16.0f;
        bulletsReloaded = 0;
    }
    StopRoutine("FireOneShot");
    if (FPSPlayerComponent && FPSPlayerComponent->hitPoints <= 0.0f) return;
    StartRoutine("FireOneShot", FireOneShot());
    PlayShotExtras();
    StopRoutine("Reload");
    if (IronsightsComponent) IronsightsComponent->reloading = false;
    if (meleeSwingDelay == 0.0f && !meleeActive) {
        MuzzFlash();
        if (spawnShell) StartRoutine("SpawnShell", SpawnShell());
        ++bulletsJustFired;
        KickView();
    }
    if (!(FPSWalkerComponent && FPSWalkerComponent->holdingObject)) {
        shootStartTime = Time::time();
        shooting = true;
        doReleaseFire = false;
    }
}

void WeaponBehavior::PlayerAltAutoFireSources(double playTime) {
    if (!firefx || !autoFireAsource2) return;
    firefx->clip = fireSnd;
    autoFireAsource2->clip = fireSnd;
    AudioSource* source = curAutofireAsource ? autoFireAsource1.get() : autoFireAsource2.get();
    source->volume = fireVol;
    source->PlayScheduled(playTime);
    curAutofireAsource = !curAutofireAsource;
}

Routine WeaponBehavior::FireOneShot() {
    if (FPSPlayerComponent) FPSPlayerComponent->reload = false;
    if (meleeActive && FPSWalkerComponent && FPSWalkerComponent->sprintActive) co_await WaitForSeconds(0.15f);
    hitCount = 0;
    recordedHits_.clear();
    if (meleeSwingDelay == 0.0f && !meleeActive) {
        if (useWeaponKick && WeaponAnimationComponent && WeaponAnimationComponent->GetState("Fire")) {
            WeaponAnimationComponent->Rewind("Fire");
            WeaponAnimationComponent->GetState("Fire")->SetSpeed(fireAnimSpeed);
            WeaponAnimationComponent->CrossFade("Fire", fireAnimFadeSpeed);
        }
        TakeCartridge();
        if (burstFire && !semiAuto) ++burstShotsFired;
    }
    for (int pellet = 0; pellet < projectileCount; ++pellet) {
        CastPellet();
        if (meleeActive) break;  // a quick melee is one swing
    }
}

void WeaponBehavior::TakeCartridge() {
    if (!doReload || secondpistol) {
        ammo = std::max(ammo - 1, 0);
        return;
    }
    bulletsLeft = std::max(bulletsLeft - 1, 0);
    if (pistol) ammo = std::min(ammo + 1, maxAmmo);
}

Vector3 WeaponBehavior::SprayDirection() {
    const bool selectableSemi = fireModeSelectable && semiAuto;
    float spread;
    if (zoomed() && meleeSwingDelay == 0.0f)
        spread = shotSpread / (selectableSemi ? kAimSpreadSelectableSemi : kAimSpread);
    else
        spread = selectableSemi ? shotSpread * kHipSpreadSelectableSemi : shotSpread;
    const bool crouched = FPSWalkerComponent && FPSWalkerComponent->crouched;
    shotSpreadAmt = spread * (crouched ? kCrouchSpread : 1.0f);
    float growth = 1.0f;
    if (useRecoilIncrease)
        growth = bulletsJustFired <= shotsBeforeRecoil
                     ? kSpreadGrowthPower
                     : std::pow(static_cast<float>(bulletsJustFired + 1 - shotsBeforeRecoil),
                                kSpreadGrowthPower / aimDirRecoilIncrease);
    const float r1 = Random::value();
    const float r2 = Random::value();
    const Vector3 local(growth * shotSpreadAmt * (1.0f - 2.0f * r1),
                        growth * shotSpreadAmt * (1.0f - 2.0f * r2), 1.0f);
    return transform()->TransformDirection(local);
}

void WeaponBehavior::CastPellet() {
    direction = SprayDirection();
    if (!mainCamTransform) return;
    const Vector3 cam = mainCamTransform->position();
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    const Vector3 chest =
        playerObj ? playerObj->transform()->position() + playerObj->transform()->up() * kChestHeight : cam;
    RaycastHit hit;
    const float d = Vector3::Distance(cam, chest);
    const Vector3 aim = mainCamTransform->forward() + direction;
    const Vector3 target =
        Physics::Raycast(cam + mainCamTransform->forward() * d, aim, hit, range, bulletMask)
            ? hit.point
            : cam + aim * kMissDistance;
    lookDirection = (target - chest).normalized();
    if (projectilePoolIndex != 0 && !meleeActive) {
        LaunchProjectile();
        return;
    }
    if (meleeSwingDelay != 0.0f || meleeActive) {
        CastMeleeRay(thirdPerson);
        return;
    }
    if (thirdPerson) {
        if (Physics::Raycast(chest, lookDirection, hit, range, bulletMask)) HitObject(hit, lookDirection);
        return;
    }
    const bool freeAim = MouseLookComponent && MouseLookComponent->dzAiming;
    const Vector3 dir = freeAim ? direction + weaponLookDirection : direction;
    if (Physics::Raycast(cam, dir, hit, range, bulletMask)) HitObject(hit, weaponLookDirection + direction);
}

void WeaponBehavior::CastMeleeRay(bool thirdPerson) {
    rangeAmt = meleeActive ? offhandMeleeRange : range;
    const Vector3 cam = mainCamTransform->position();
    RaycastHit hit;
    if (thirdPerson) {
        const Vector3 forward = mainCamTransform->forward();
        const float reach = rangeAmt + CameraControlComponent->zoomDistance;
        if (Physics::Raycast(cam, forward, hit, reach, bulletMask)) HitObject(hit, forward);
        return;
    }
    if (Physics::Raycast(cam, direction + weaponLookDirection, hit, rangeAmt, bulletMask))
        HitObject(hit, direction);
}

void WeaponBehavior::HitObject(const RaycastHit& hit, const Vector3& /*direction*/) {
    recordedHits_.push_back(hit);
}

void WeaponBehavior::MuzzFlash() {
    if (!muzzleFlash) return;
    const bool underwater = FPSWalkerComponent && FPSWalkerComponent->holdingBreath;
    if (!underwater && muzzleLightComponent) {
        muzzleLightComponent->SetEnabled(true);
        muzzleLightComponent->intensity = kMuzzleLightIntensity;
    }
    const Color tint = underwater && PlayerWeaponsComponent ? PlayerWeaponsComponent->waterMuzzleFlashColor
                                                            : Color(1.0f, 1.0f, 1.0f, 1.0f);
    muzzleFlashColor = Color(tint.r, tint.g, tint.b, Random::Range(kFlashAlphaMin, kFlashAlphaMax));
    if (Renderer* shown = thirdPersonView() ? ThirdPersonFlash() : muzzleRendererComponent.get()) {
        if (Material* m = shown->material()) m->SetColor("_TintColor", muzzleFlashColor);
        shown->SetEnabled(true);
    }
    muzzleFlash->SetLocalEulerAngles(Vector3(0.0f, 0.0f, Random::Range(0.0f, 360.0f)));
}

void WeaponBehavior::FadeMuzzleFlash() {
    if (!muzzleFlash) return;
    Renderer* first = muzzleRendererComponent.get();
    Renderer* third = ThirdPersonFlash();
    if ((first && first->enabled()) || (third && third->enabled())) {
        Transform* shown = thirdPersonView() && third ? third->transform() : muzzleFlash.get();
        FlickerFlash(*shown);
        if (muzzleFlashColor.a > 0.0f) {
            muzzleFlashColor.a =
                std::max(muzzleFlashColor.a - muzzleFlashReduction * Time::deltaTime(), 0.0f);
            Renderer* shownRenderer = shown == muzzleFlash.get() ? first : third;
            if (Material* m = shownRenderer ? shownRenderer->material() : nullptr)
                m->SetColor("_TintColor", muzzleFlashColor);
        }
        if (muzzleFlashColor.a <= 0.0f) HideMuzzleFlashes();
    }
    // The light fades in either view: a shot in third person would otherwise leave it lit for good.
    if (muzzleLightComponent && muzzleLightComponent->enabled() &&
        Time::time() - shootStartTime > muzzleLightDelay) {
        muzzleLightComponent->intensity -= muzzleLightReduction * Time::deltaTime();
        if (muzzleLightComponent->intensity <= 0.0f) muzzleLightComponent->SetEnabled(false);
    }
}

// Each frame the shown flash is mirrored on a random choice of axes, so no two frames look alike.
void WeaponBehavior::FlickerFlash(Transform& flash) {
    Vector3 scale = flash.localScale();
    if (Random::value() < 0.5f) scale.x = -scale.x;
    if (Random::value() < 0.5f) scale.y = -scale.y;
    if (Random::value() < 0.5f) scale.z = -scale.z;
    flash.SetLocalScale(scale);
}

void WeaponBehavior::HideMuzzleFlashes() {
    if (muzzleRendererComponent) muzzleRendererComponent->SetEnabled(false);
    if (Renderer* third = ThirdPersonFlash()) third->SetEnabled(false);
}

Renderer* WeaponBehavior::ThirdPersonFlash() const {
    GameObject* flash = VisibleBodyComponent ? VisibleBodyComponent->muzzleflashthird.get() : nullptr;
    return flash ? flash->GetComponent<MeshRenderer>() : nullptr;
}

bool WeaponBehavior::thirdPersonView() const {
    return CameraControlComponent && CameraControlComponent->thirdPersonActive;
}

// ---- Projectiles, shells, recoil and the minigun and rocket extras ----

void WeaponBehavior::LaunchProjectile() {
    const bool freeAim = MouseLookComponent && MouseLookComponent->dzAiming;
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    const float ahead = freeAim ? kFreeAimSpawnForward : projSpawnForward;
    Transform* from = thirdPerson && playerObj ? playerObj->transform() : mainCamTransform.get();
    KelObjectPool* pool = KelObjectPool::instance.get();
    if (!from || !pool) return;
    Vector3 at = from->position() + from->forward() * ahead;
    if (thirdPerson) at += from->up() * kChestHeight;
    projectile = pool->SpawnPooledObj(projectilePoolIndex, at, from->rotation());
    if (!projectile) return;
    if (auto* arrow = projectile->GetComponent<ArrowObject>()) {
        arrow->InitializeProjectile();
        arrow->damageAddAmt = arrow->damageAdd * fireHoldMult;
        arrow->velFactor = fireHoldMult;
        arrow->objectPoolIndex = projectilePoolIndex;
        const Camera* cam =
            mainCamTransform ? mainCamTransform->gameObject()->GetComponent<Camera>() : nullptr;
        // Close to the camera a fresh arrow would fill the view, so it shows a moment later.
        const bool nearView = (cam && cam->nearClipPlane < kNearClipForArrowDelay) || thirdPerson;
        arrow->visibleDelay = nearView && !freeAim ? kArrowShowDelay : 0.0f;
    }
    projBody = projectile->GetComponent<Rigidbody>();
    if (projBody) {
        projBody->SetVelocity(Vector3::zero);
        projBody->SetAngularVelocity(Vector3::zero);
        projectileForceAmt =
            pullProjectileForce ? projectileForce * fireHoldMult + minimumProjForce : projectileForce;
        projBody->AddForce((thirdPerson ? lookDirection : direction) * projectileForceAmt,
                           ForceMode::Impulse);
    }
    fireHoldTimer = fireHoldMult = 0.0f;
}

Routine WeaponBehavior::SpawnShell() {
    if (shellEjectDelay > 0.0f) co_await WaitForSeconds(shellEjectDelay);
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    const bool aimedEject = shellEjectPositionZoom && zoomed() &&
                            !(WeaponPivotComponent && WeaponPivotComponent->deadzoneZooming);
    if (thirdPerson && VisibleBodyComponent && VisibleBodyComponent->weaponMesh)
        shellEjectPos = VisibleBodyComponent->weaponMesh->transform();
    else
        shellEjectPos = aimedEject ? shellEjectPositionZoom : shellEjectPosition;
    KelObjectPool* pool = KelObjectPool::instance.get();
    if (!shellEjectPos || !pool) co_return;
    shell = pool->SpawnPooledObj(shellRBPoolIndex, shellEjectPos->position(), shellEjectPos->rotation());
    auto* ejection = shell ? shell->GetComponent<ShellEjection>() : nullptr;
    if (!ejection) co_return;
    ejection->playerObj = playerObj;
    ejection->dzAiming = MouseLookComponent && MouseLookComponent->dzAiming;
    ejection->PlayerRigidbodyComponent = playerObj ? playerObj->GetComponent<Rigidbody>() : nullptr;
    ejection->WeaponBehaviorComponent = this;
    ejection->RigidbodyComponent = shell->GetComponent<Rigidbody>();
    ejection->FPSPlayerComponent = FPSPlayerComponent;
    ejection->gunObj = gameObject();
    ejection->RBPoolIndex = shellRBPoolIndex;
    if (shellEjectPosition && shellEjectPosition->parent())
        shell->transform()->SetParent(shellEjectPosition->parent(), true);
    const bool smallShell = shellScale.x <= kSmallShell;
    shell->transform()->SetLocalScale(
        thirdPerson ? shellScale * (smallShell ? kThirdPersonShellGrow : kThirdPersonShellShrink)
                    : shellScale);
    shellEjectDirection = Vector3(shellSide * Random::Range(0.7f, 1.1f), shellUp * Random::Range(0.6f, 1.1f),
                                  shellForward * Random::Range(0.4f, 0.6f));
    const float push = shellForce * (thirdPerson && smallShell ? kThirdPersonShellPush : 1.0f);
    if (ejection->RigidbodyComponent)
        ejection->RigidbodyComponent->AddForce(myTransform->TransformDirection(shellEjectDirection) * push,
                                               ForceMode::Impulse);
    IgnorePlayerContacts(*shell);
    ejection->InitializeShell();
}

// Shells land on the world and sound, but never knock against the player who ejected them.
void WeaponBehavior::IgnorePlayerContacts(GameObject& ejected) const {
    if (!playerObj) return;
    const std::vector<Collider*> own = ejected.GetComponentsInChildren<Collider>(true);
    for (Collider* mine : playerObj->GetComponentsInChildren<Collider>(true))
        for (Collider* part : own) Physics::IgnoreCollision(part, mine, true);
}

void WeaponBehavior::PlayShotExtras() {
    if (minigun)
        if (auto* spin = minigun->GetComponent<Animation>()) spin->Play("MG_Weapon_Shooting");
    if (!rpg) return;
    if (Transform* launcher = rpg->transform()->parent())
        if (auto* idle = launcher->gameObject()->GetComponent<Animation>()) idle->Play("rpgIddle");
    if (CameraAnimationComponent)
        if (AnimationState* swing = CameraAnimationComponent->GetState("CameraMeleeSwingRight")) {
            CameraAnimationComponent->Rewind("CameraMeleeSwingRight");
            swing->SetSpeed(kRocketCameraSpeed);
            CameraAnimationComponent->CrossFade("CameraMeleeSwingRight", kRocketCameraFade);
        }
    rocketDelay_ = StartRoutine("delayrocket", delayrocket());
}

Routine WeaponBehavior::delayrocket() {
    if (rpg) rpg->SetActive(false);
    co_await WaitForSeconds(kRocketReloadShow);
    if (rpg) rpg->SetActive(true);
}

// A rocket delay stopped early (the weapon put away, or every routine of the weapon cancelled) would leave
// the rocket model hidden for good; with no delay running it is shown again.
void WeaponBehavior::ShowRocketAgain() {
    if (rpg && !rpg->activeSelf() && !rocketDelay_.running()) rpg->SetActive(true);
}

// Each shot kicks the view up and a little aside; the kick falls back on its own, so the aim returns.
void WeaponBehavior::KickView() {
    const float up = kickUp * kKickDegrees;
    const float side = Random::Range(-kickSide, kickSide) * kKickDegrees;
    kickUpAmt += up;
    kickSideAmt += side;
    if (!MouseLookComponent) return;
    MouseLookComponent->recoilY += up;
    MouseLookComponent->recoilX += side;
}

// A weapon put away takes its kick with it: the view does not stay raised until the weapon is back.
void WeaponBehavior::OnDisable() {
    if (MouseLookComponent) {
        MouseLookComponent->recoilY -= kickUpAmt;
        MouseLookComponent->recoilX -= kickSideAmt;
    }
    kickUpAmt = kickSideAmt = 0.0f;
}

void WeaponBehavior::RecoverKick() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f || (kickUpAmt == 0.0f && kickSideAmt == 0.0f)) return;
    const float keep = std::exp(-dt / kKickRecovery);
    const float up = kickUpAmt * keep;
    const float side = kickSideAmt * keep;
    if (MouseLookComponent) {
        MouseLookComponent->recoilY += up - kickUpAmt;
        MouseLookComponent->recoilX += side - kickSideAmt;
    }
    constexpr float kSettled = 1e-4f;
    kickUpAmt = std::fabs(up) < kSettled ? 0.0f : up;
    kickSideAmt = std::fabs(side) < kSettled ? 0.0f : side;
}
