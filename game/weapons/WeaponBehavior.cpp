/*
 * Runs one weapon in the player's hands: reading the trigger, timing shots, casting rays or
 * launching projectiles, reloading, quick melee, shells and recoil. Update settles readiness and
 * the reload first, then the draw and melee input, and last the trigger, so a shot sees the state
 * of its own frame. A shot passes from PullTrigger or BeginMelee through Fire and ShotGateOpen
 * into the FireOneShot routine, and a ray that meets something goes on to HitObject, which acts by
 * layer. Reloads run as a routine named "Reload", and whoever cancels it by that name must also
 * clear the reloading flag on the Ironsights component, which the rest of the code reads.
 */
#include "game/weapons/WeaponBehavior.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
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
#include "engine/ui/Image.h"
#include "game/StoreKeys.h"
#include "game/city/pedestrians/PedestrianIndividual.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"
#include "game/npc/AI.h"
#include "game/npc/ArrowObject.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/KelObjectPool.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/MineExplosion.h"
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

// Seconds after the level has loaded in which drawing a weapon makes no ready sound or clip and
// Reload gives up before it touches the view, so the weapons set up at the start of a scene stay
// quiet.
constexpr float kSceneSettleTime = 2.0f;
// Serves twice in SprayDirection: as the flat growth factor for the first shots of a burst, and as
// the numerator of the exponent once more shots than shotsBeforeRecoil have been fired.
constexpr float kSpreadGrowthPower = 1.2f;
// The two aimed values divide shotSpread, while the hip and crouch values below multiply it.
// Raising an aimed value therefore tightens the shot, and raising one of the others widens it.
constexpr float kAimSpreadSelectableSemi = 5.0f;
constexpr float kAimSpread = 3.0f;
constexpr float kHipSpreadSelectableSemi = 0.5f;
constexpr float kCrouchSpread = 0.75f;
constexpr float kMissDistance = 20.0f;
constexpr float kChestHeight = 0.8f;
// Position in the sprint clip, as a fraction of its length, from which the gun counts as lowered.
// Past it there is no dry click and no change of fire mode, and a burst is broken off.
constexpr float kSprintClipGate = 0.35f;
constexpr float kRestRatio = 0.8f;  // a shot may open 80% of the rate after the last one on the audio clock
constexpr int kTouchMagazine = 999;
constexpr float kFlashAlphaMin = 0.4f;
constexpr float kFlashAlphaMax = 0.5f;
constexpr float kMuzzleLightIntensity = 8.0f;
// Alpha lost per second by the muzzle flash. A flash starts between 0.4 and 0.5, so 2.0 keeps it
// for 0.2 to 0.25 s, 3.5 for about 0.11 to 0.14 s and 6.5 for about 0.06 to 0.08 s.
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

// The pellet count wins over the fire mode: eight pellets in semi-automatic still fade at 2.0. The
// result depends on semiAuto, so SwitchFireMode has to ask again after it changes the mode.
float FlashReduction(int pellets, bool semi) {
    if (pellets >= 2) return kReducedFlashPellets;
    return semi ? kReducedFlashSemi : kReducedFlashAuto;
}

constexpr float kThirdPersonTracerLift = 0.2f;  // above the body's gun

}  // namespace

// Captures the weapon's rest values and brings the serialized numbers into range. The links come
// first because the ammo text, the sun light and the audio sources are all reached through
// PlayerWeaponsComponent or weaponObj.
void WeaponBehavior::Start() {
    FindLinks();
    // The mesh scale is read before any frame has run, since ShrinkForThirdPerson overwrites it
    // and later needs this value to return to the first-person size.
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
        // A swing delay of zero marks a firearm throughout this code, and any other value a melee
        // weapon. The latter gets a full magazine here, so a melee weapon with doReload set is not
        // refused by the bullet test in ShotGateOpen.
        if (meleeSwingDelay == 0.0f) {
            if (muzzleRendererComponent) muzzleRendererComponent->SetEnabled(false);
            if (muzzleLightComponent) muzzleLightComponent->SetEnabled(false);
            bulletsLeft = std::clamp(bulletsLeft, 0, bulletsPerClip);
        } else {
            bulletsLeft = bulletsPerClip;
        }
        muzzleFlashReduction = FlashReduction(projectileCount, semiAuto);
        liquidMask = LayerMask(bulletMask.value & ~(1 << kWaterLayer));
        // One second before time zero, so with a fire rate under a second the tests of the form
        // "now minus shootStartTime > fireRate" already pass in the first frame.
        shootStartTime = -1.0f;
        shotSpreadAmt = shotSpread;
        gunAngles = gunAnglesTarget;
        transform()->SetLocalEulerAngles(gunAngles);
        initialSilentShots = silentShots;
        ammo = std::clamp(ammo, 0, maxAmmo);
        bulletsToReload = std::clamp(bulletsToReload, 0, bulletsPerClip);
        // Seconds that ShotGateOpen makes a shot wait after the sprint pose ends; weapons with the
        // pistol sprint clip are back up in half the time of the others.
        recoveryTimeAmt = PistolSprintAnim ? 0.2f : 0.4f;
    }
    // Has to follow the clamp above, which would cut 999 back to bulletsPerClip. With a magazine
    // this full, ReloadMayStart sees no room for more rounds and AutoReload sees no empty
    // magazine.
    if (doReload && !secondpistol && KeyValueStore::GetInt(StoreKeys::kTouch) == 1)
        bulletsLeft = kTouchMagazine;
}

// Resolves the links in a chain: main camera, CameraControl, player and weapon root, FPSPlayer,
// and from there the remaining components. A link missing early leaves the later ones as they
// were, so other methods test before use. Both Start and InitializeWeapon call it, and running it
// again does no harm because it just assigns.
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
    // Second way to the walker and the input, straight from the player object, for when FPSPlayer
    // is absent or does not carry the link. The visible body and PlayerWeapons get fallbacks of
    // the same kind below.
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

// Takes the sources of the weapon root by position: the first for shots, the second for all other
// sounds, the third as the partner of the first in automatic fire. Reordering the components on
// the root therefore changes which sound plays where. With fewer than three, no link is assigned
// here.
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
    // The first source has two names, firefx and autoFireAsource1. Setting the pitch on firefx
    // therefore covers one of the alternating pair, and FollowTimeScaleWithPitch has to copy it to
    // the third source alone.
    autoFireAsource1 = aSources[0];
    autoFireAsource2 = aSources[2];
}

// Places origin at shotOrigin if there is one, else shotOriginDist along the muzzle's forward
// axis, in front of it or behind it. With a distance of 0.5 and behindMuzzle set, the point lies
// half a unit behind the flash. With neither transform, origin keeps its old value.
void WeaponBehavior::UpdateShotOrigin(bool behindMuzzle) {
    if (shotOrigin) {
        origin = shotOrigin->position();
    } else if (muzzleFlash) {
        const float side = behindMuzzle ? -1.0f : 1.0f;
        origin = muzzleFlash->position() + muzzleFlash->forward() * (shotOriginDist * side);
        // Clears the flash's rotation for the call from Start. The call made every frame passes
        // true and leaves it alone, otherwise it would wipe out the random roll that MuzzFlash
        // gives each flash.
        if (!behindMuzzle) muzzleFlash->SetLocalEulerAngles(Vector3::zero);
    }
}

// Prepares the weapon when it is selected. The first half, links, sounds, draw state and lamp,
// runs in every case; the second half, which starts the ready delay and shows the weapon coming
// up, is kept for a real switch to a weapon that has something to fire, reload or swing.
void WeaponBehavior::InitializeWeapon() {
    FindLinks();
    TakeAudioSources();
    if (firefx) {
        firefx->spatialBlend = 0.0f;
        firefx->panStereo = 0.0f;
    }
    if (autoFireAsource2) autoFireAsource2->clip = fireSnd;
    // A bow or grenade put away half drawn must not go on when it comes back, so the draw flags
    // and the hold time are dropped together. A leftover fireHoldMult would also block the quick
    // melee.
    releaseAnimState = fireOnReleaseState = pullAnimState = false;
    fireHoldTimer = fireHoldMult = 0.0f;
    // A pause longer than one shot interval makes ShotGateOpen start a new firing rhythm from the
    // present moment instead of continuing the old one.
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
    // Stopping the routine alone would leave other methods thinking a reload is running, and
    // clearing the flag alone would let the routine finish and move rounds, so the two go
    // together.
    StopRoutine("Reload");
    // Start of the ready delay. Until startTime plus readyTimeAmt has passed, the shot gate, the
    // automatic reload, the release of a draw and the quick melee all hold back.
    startTime = Time::time();
    gunAngles = gunAnglesTarget;
    transform()->SetLocalEulerAngles(gunAngles);
    // The flag holds for one draw: it is cleared here, scales the ready delay and skips the ready
    // sound and clip. With a readyTime of 0.6 and a factor of 0.5, the weapon may act after 0.3 s.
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

// Runs in two halves with the pause and life checks between them. The first half reads the
// walker's input and settles canShoot, reload and fire mode; the second handles draw, melee,
// recoil and the trigger. Keep that order: PullTrigger uses canShoot from UpdateReadiness and
// doReleaseFire from PullAndRelease in the same frame.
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
        // Runs every frame because the muzzle moves with the hands and the view.
        UpdateShotOrigin(true);
        FeedAmmoText();
        if (!unarmed && FPSPlayerComponent && FPSPlayerComponent->hitPoints >= 1.0f) {
            UpdateReadinessAndReload(fireHeld);
            DryClick(fireHeld);
            SwitchFireMode(InputComponent &&
                           (InputComponent->fireModePress || InputComponent->xboxDpadUpPress));
            // After a pause of one interval plus the shooting window the burst is over, and the
            // spread growth in SprayDirection starts again from its first step.
            if (Time::time() - shootStartTime > fireRate + kShootingWindow) bulletsJustFired = 0;
        }
        if (!unarmed) UpdateSprintClip();
    }
    // Stands before the pause check on purpose: at time scale zero the pitch has to reach zero as
    // well, or a sound already playing would run on through the pause.
    FollowTimeScaleWithPitch();
    if (Time::timeScale() <= 0.0f || unarmed) return;
    // For a dead player nothing below runs any more, including the fade, so a flash that is
    // showing has to be put out here.
    if (FPSPlayerComponent && FPSPlayerComponent->hitPoints <= 0.0f) {
        HideMuzzleFlashes();
        return;
    }
    FadeMuzzleFlash();
    UpdateHandlingInput(fireHeld);
    RecoverKick();
    ShowRocketAgain();
    // Comes after UpdateHandlingInput so a finished draw fires in the frame its release time runs
    // out. A melee begun there has already fired, and meleeActive keeps a held trigger from firing
    // once more on top of it.
    PullTrigger(fireHeld);
    if (Time::time() - shootStartTime > kShootingWindow) shooting = false;
    SmoothGunAngles();
}

// Acts on the change of view alone, comparing it with thirdpersonState, so the scale is written
// once per switch and other code may adjust it in between.
void WeaponBehavior::ShrinkForThirdPerson() {
    if (!WeaponAnimationComponent || !weaponMesh || !CameraControlComponent) return;
    const bool third = CameraControlComponent->thirdPersonActive;
    if (third == thirdpersonState) return;
    thirdpersonState = third;
    weaponMesh->transform()->SetLocalScale(third ? Vector3::one * kThirdPersonScale : initialWeaponMeshScale);
}

// Eases the weapon's rotation to gunAnglesTarget, one axis at a time. SmoothDampAngle takes the
// short way round, so 350 to 10 degrees is a turn of 20, not 340. The speeds live in gunAngleVel
// between frames; resetting them would make the motion stutter.
void WeaponBehavior::SmoothGunAngles() {
    constexpr float kAngleSmoothing = 0.14f;
    const float dt = Time::smoothDeltaTime();
    // SmoothDamp divides by the time step, so a step of zero would give angles that are not
    // numbers.
    if (dt <= 0.0f) return;
    gunAngles.x = Mathf::SmoothDampAngle(gunAngles.x, gunAnglesTarget.x, gunAngleVel.x, kAngleSmoothing,
                                         Mathf::Infinity, dt);
    gunAngles.y = Mathf::SmoothDampAngle(gunAngles.y, gunAnglesTarget.y, gunAngleVel.y, kAngleSmoothing,
                                         Mathf::Infinity, dt);
    gunAngles.z = Mathf::SmoothDampAngle(gunAngles.z, gunAnglesTarget.z, gunAngleVel.z, kAngleSmoothing,
                                         Mathf::Infinity, dt);
    transform()->SetLocalEulerAngles(gunAngles);
}

// The second pistol leaves the display alone, because the two guns would otherwise overwrite each
// other's numbers every frame.
void WeaponBehavior::FeedAmmoText() {
    if (secondpistol || !AmmoText1) return;
    AmmoText1->ammoGui = bulletsLeft;
    AmmoText1->ammoGui2 = ammo;
    if (PlayerWeaponsComponent) AmmoText1->weaponselect = PlayerWeaponsComponent->currentWeapon;
    AmmoText1->showMags = doReload;
    if (doReload) AmmoText1->pistol = pistol;
}

// Ties the sounds to the time scale. A shot with a firePitch of 0.98 at half speed plays at 0.49,
// while other sounds play at 0.5.
void WeaponBehavior::FollowTimeScaleWithPitch() {
    const float scale = Time::timeScale();
    if (otherfx) otherfx->pitch = scale;
    if (!firefx) return;
    firefx->pitch = firePitch * scale;
    if (autoFireAsource2) autoFireAsource2->pitch = firefx->pitch;
}

// Tells how far the gun is lowered for sprinting. A missing animation or clip gives 0, which the
// callers take as a raised gun, so a weapon without sprint clips can still click and change modes.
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

// Gives one empty click per pull. Letting go of the trigger arms cantFireState, and the first
// refused frame sounds and disarms it, so a held trigger does not click every frame. ShotGateOpen
// uses the same latch under water.
void WeaponBehavior::DryClick(bool fireHeld) {
    if (!fireHeld) {
        waterFireState = false;
        cantFireState = true;
        return;
    }
    // Both magazine and reserve must be empty: with rounds in reserve, AutoReload takes over.
    // Weapons with meleeIfNoAmmo stay silent because their trigger then starts a quick melee.
    if (cantFireState && canShoot && bulletsLeft <= 0 && doReload && ammo <= 0 && !meleeIfNoAmmo &&
        sprintClipTime() < kSprintClipGate) {
        if (otherfx && noammoSnd) otherfx->PlayOneShot(noammoSnd.get(), 1.0f);
        cantFireState = false;
        shooting = false;
    }
}

// Steps through the modes on each new press; fireModeState is the latch that keeps a held button
// from racing through them. With burstAndAuto set the cycle is semi, burst, full automatic and
// semi again; without it, semiAuto simply flips and burstFire stays as it was.
void WeaponBehavior::SwitchFireMode(bool modePressed) {
    if (!modePressed) {
        fireModeState = true;
        return;
    }
    if (!fireModeState || !canShoot || reloading() || sprintClipTime() >= kSprintClipGate) return;
    // A burst in progress and a waiting release shot are dropped even when the weapon has no
    // selectable modes, because the check for that comes afterwards.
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

// Turns the held trigger into shots according to the mode. Semi-automatic calls Fire once per
// pull, burst sets a flag that ContinueBurst works off over the next frames, and automatic calls
// Fire every frame and leaves the rate to ShotGateOpen.
void WeaponBehavior::PullTrigger(bool fireHeld) {
    const bool wanted =
        (fireHeld && !fireOnRelease && !meleeActive) || (fireOnRelease && doReleaseFire && !waterFireState);
    if (wanted) {
        if (semiAuto) {
            // semiState must be set after Fire, because ShotGateOpen refuses a semi-automatic shot
            // while it is set. It is set even when the gate refuses, so a pull made too early is
            // spent and does not go off later.
            if (!semiState) {
                Fire();
                semiState = true;
            }
        } else if (burstFire) {
            // burstHold stays set until the trigger is let go, so holding it yields one burst.
            // burstState is separate, and the burst runs to its end even after the trigger is
            // released.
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

// Calls Fire on every frame of a burst; the gate spaces the shots and FireOneShot counts those
// that really happened. With burstShots at 3, calls go on until burstShotsFired is 3, and the next
// frame resets both counters and flag.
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
    // Sprinting, switching, reloading or a weapon that is not ready ends the burst. One last Fire
    // is tried, and the gate still decides whether it becomes a shot.
    burstShotsFired = 0;
    burstState = false;
    Fire();
}

// Decides whether a shot may leave now, from cheap state checks down to the timing. It is more
// than a question: it can sound the dry click, set the water latch and move nextFireTime, so call
// it once per attempt, as Fire does. A quick melee skips the checks for ammo, water, reload,
// canShoot and recovery, but not the ready delay or the clock.
bool WeaponBehavior::ShotGateOpen(double audioNow) {
    const bool melee = meleeActive;
    if (!melee) {
        // Weapons that reload fire from bulletsLeft, the others straight from the reserve in ammo.
        if (doReload ? bulletsLeft <= 0 : ammo < 1) return false;
        if (semiAuto && semiState) return false;
    }
    if (CameraControlComponent && CameraControlComponent->rotating) return false;
    // Under water a weapon needs fireableUnderwater, and even then it is refused while the walker
    // lowers the gun to swim. waterFireState also holds back a release shot until the trigger is
    // let go.
    if (FPSWalkerComponent && FPSWalkerComponent->holdingBreath && !melee &&
        !(fireableUnderwater && !FPSWalkerComponent->lowerGunForSwim)) {
        if (cantFireState) {
            if (otherfx && noammoSnd) otherfx->PlayOneShot(noammoSnd.get(), 1.0f);
            waterFireState = true;
            cantFireState = false;
        }
        return false;
    }
    // During a reload a magazine weapon is refused. A shell weapon may break off its reload once
    // it holds two steps of shells and the last one went in more than reloadTime ago: with
    // bulletsToReload at 1, that means two shells in the gun.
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
    // A release shot passes without canShoot because its draw was checked beforehand, and a melee
    // because it does not need a raised gun. For the same reason both skip the recovery time on
    // the next line.
    if (!((canShoot && !switching) || doReleaseFire || melee)) return false;
    if (!(Time::time() - recoveryTime > recoveryTimeAmt || doReleaseFire || melee)) return false;
    if (!(startTime + readyTimeAmt < Time::time())) return false;
    // Measured on the audio clock against the last scheduled shot. At a fire rate of 0.1 s nothing
    // passes in the first 0.08 s, however large schedulingTime is.
    if (lastFireTime + kRestRatio * fireRate > audioNow) return false;
    // After a pause the old schedule lies in the past and would let several shots through at once
    // to catch up. With the last shot at 10.0, a rate of 0.1 and a new pull at 12.0, the next shot
    // is due at 12.0 rather than 10.1.
    if (audioNow > lastFireTime + firingPauseMinimumTime) nextFireTime = audioNow;
    // The audio clock does not slow down with the game. In slow motion a full interval of game
    // time must pass too, or the weapon would fire too fast for the world around it.
    if (Time::timeScale() < 1.0f && Time::time() < shootStartTime + fireRate) return false;
    // Opens schedulingTime before the shot is due, so the sound can be queued for the exact moment
    // instead of starting on whatever frame comes next.
    return audioNow > nextFireTime - schedulingTime;
}

// Carries out one shot once the gate is open: sound, schedule, the FireOneShot routine for the
// hits, and then flash, shell and kick for firearms. It can be called every frame, since a closed
// gate returns before anything is changed here.
void WeaponBehavior::Fire() {
    if (!ShotGateOpen(AudioSettings::dspTime())) return;
    firePitch = Random::Range(0.96f, 1.0f);
    if (meleeActive) {
        if (firefx && meleeSnd) firefx->PlayOneShot(meleeSnd.get(), fireVol);
        silentShots = true;
    } else {
        // At normal speed the sound is scheduled on the audio clock at nextFireTime. At any other
        // time scale that clock and the game run apart, so the sound plays at once.
        if (Time::timeScale() == 1.0f)
            PlayerAltAutoFireSources(nextFireTime);
        else if (firefx && fireSnd)
            firefx->PlayOneShot(fireSnd.get(), fireVol);
        silentShots = initialSilentShots;
    }
    // The due time is stored, not the time of the call, so the rhythm does not drift when the gate
    // opens early. At a rate of 0.1, a shot due at 10.1 but let through at 10.09 puts the next one
    // at 10.2, not 10.19.
    lastFireTime = nextFireTime;
    nextFireTime += fireRate;
    // A shot breaks off shell loading, so its progress is forgotten: the stamps go far into the
    // past and the shell count to zero, and the next reload begins with its first shell again.
    if (shellWeapon()) {
        reloadStartTime = reloadEndTime = reloadLastStartTime = -16.0f;
        bulletsReloaded = 0;
    }
    // A routine still waiting from the previous shot, such as a melee swing begun in a sprint, is
    // replaced, so two of them do not share hitCount and recordedHits_.
    StopRoutine("FireOneShot");
    if (FPSPlayerComponent && FPSPlayerComponent->hitPoints <= 0.0f) return;
    StartRoutine("FireOneShot", FireOneShot());
    PlayShotExtras();
    StopRoutine("Reload");
    if (IronsightsComponent) IronsightsComponent->reloading = false;
    // Melee weapons and quick melee swings have no flash, shell or kick.
    if (meleeSwingDelay == 0.0f && !meleeActive) {
        MuzzFlash();
        if (spawnShell) StartRoutine("SpawnShell", SpawnShell());
        ++bulletsJustFired;
        KickView();
    }
    if (!(FPSWalkerComponent && FPSWalkerComponent->holdingObject)) {
        // This is the shot's stamp in game time, beside the audio stamps above. Reloading,
        // drawing, quick melee and the light's fade all measure from it. Clearing doReleaseFire
        // keeps one draw to one shot.
        shootStartTime = Time::time();
        shooting = true;
        doReleaseFire = false;
    }
}

// Alternates between two sources, so the sound of one shot can ring on while the next is already
// queued on the other. On a single source, scheduling the next shot would cut off the one still
// playing.
void WeaponBehavior::PlayerAltAutoFireSources(double playTime) {
    if (!firefx || !autoFireAsource2) return;
    firefx->clip = fireSnd;
    autoFireAsource2->clip = fireSnd;
    AudioSource* source = curAutofireAsource ? autoFireAsource1.get() : autoFireAsource2.get();
    source->volume = fireVol;
    source->PlayScheduled(playTime);
    curAutofireAsource = !curAutofireAsource;
}

// Does the part of a shot that touches the world. It is a routine because a quick melee in a
// sprint lands 0.15 s after the swing begins; other shots go through without waiting.
Routine WeaponBehavior::FireOneShot() {
    if (FPSPlayerComponent) FPSPlayerComponent->reload = false;
    if (meleeActive && FPSWalkerComponent && FPSWalkerComponent->sprintActive) co_await WaitForSeconds(0.15f);
    // Both belong to a single shot. HitObject counts "Flesh" hits in hitCount to show one impact
    // for all pellets, so a count left from the shot before would suppress this one's effect.
    hitCount = 0;
    recordedHits_.clear();
    if (meleeSwingDelay == 0.0f && !meleeActive) {
        if (useWeaponKick && WeaponAnimationComponent && WeaponAnimationComponent->GetState("Fire")) {
            WeaponAnimationComponent->Rewind("Fire");
            WeaponAnimationComponent->GetState("Fire")->SetSpeed(fireAnimSpeed);
            WeaponAnimationComponent->CrossFade("Fire", fireAnimFadeSpeed);
        }
        TakeCartridge();
        // Counted here and not in ContinueBurst, because that method calls Fire far more often
        // than the gate lets a shot through.
        if (burstFire && !semiAuto) ++burstShotsFired;
    }
    for (int pellet = 0; pellet < projectileCount; ++pellet) {
        CastPellet();
        if (meleeActive) break;  // a quick melee is one swing
    }
}

// Takes one round, from the reserve for weapons without a magazine and for the second pistol, else
// from the magazine. Neither count goes below zero.
void WeaponBehavior::TakeCartridge() {
    if (!doReload || secondpistol) {
        ammo = std::max(ammo - 1, 0);
        return;
    }
    bulletsLeft = std::max(bulletsLeft - 1, 0);
    // A pistol gives the spent round back to the reserve, up to maxAmmo: 12 and 48 become 11 and
    // 49 after a shot. Its supply therefore does not shrink as long as the reserve is below its
    // limit.
    if (pistol) ammo = std::min(ammo + 1, maxAmmo);
}

// Returns the weapon's forward axis with a random sideways offset, in world space and not
// normalized. The offset is per unit of forward distance. A shotSpread of 0.06 aimed with a plain
// automatic becomes 0.02, and 0.015 when crouched; the same weapon from the hip, standing, keeps
// 0.06.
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
    // Spread grows with sustained fire. With shotsBeforeRecoil at 4 and aimDirRecoilIncrease at
    // 2.4, up to four shots give a factor of 1.2, while at seven the base is 7 + 1 - 4 = 4 and the
    // exponent 0.5, which gives 2. aimDirRecoilIncrease is a divisor and must not be zero; larger
    // values slow the growth.
    if (useRecoilIncrease)
        growth = bulletsJustFired <= shotsBeforeRecoil
                     ? kSpreadGrowthPower
                     : std::pow(static_cast<float>(bulletsJustFired + 1 - shotsBeforeRecoil),
                                kSpreadGrowthPower / aimDirRecoilIncrease);
    const float r1 = Random::value();
    const float r2 = Random::value();
    // The term 1 - 2r maps a random value from 0 to 1 onto 1 to -1, so the offsets are even on
    // both sides and fill a square, not a circle.
    const Vector3 local(growth * shotSpreadAmt * (1.0f - 2.0f * r1),
                        growth * shotSpreadAmt * (1.0f - 2.0f * r2), 1.0f);
    return transform()->TransformDirection(local);
}

// Sends one pellet on its way: as a pooled projectile, a melee ray or a bullet ray. Each pellet
// draws its own spray, which is why a shotgun's pellets spread. A quick melee is tested first, so
// even a launcher or bow can strike with its butt.
void WeaponBehavior::CastPellet() {
    direction = SprayDirection();
    if (!mainCamTransform) return;
    const Vector3 cam = mainCamTransform->position();
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    const Vector3 chest =
        playerObj ? playerObj->transform()->position() + playerObj->transform()->up() * kChestHeight : cam;
    RaycastHit hit;
    const float d = Vector3::Distance(cam, chest);
    // Finds the point the view is aimed at. The ray starts as far ahead of the camera as the chest
    // is away from it, so in third person it does not catch on things between camera and player.
    // The shot then runs from the chest to that point and meets what the crosshair covers,
    // although the two lines start apart.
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
        DrawTracer(true);
        return;
    }
    // With free aim the weapon can point away from the centre of the view, so its own look
    // direction is added to the spray.
    const bool freeAim = MouseLookComponent && MouseLookComponent->dzAiming;
    const Vector3 dir = freeAim ? direction + weaponLookDirection : direction;
    if (Physics::Raycast(cam, dir, hit, range, bulletMask)) HitObject(hit, weaponLookDirection + direction);
    DrawTracer(false);
}

// Hit or not, a firearm's shot shows its tracer: from the body's gun in third person, from beside the
// view in first person.
void WeaponBehavior::DrawTracer(bool thirdPerson) {
    // The effects may be linked here or just on FPSPlayer; either one will do, and without both no
    // tracer is drawn.
    WeaponEffects* fx = WeaponEffectsComponent ? WeaponEffectsComponent.get()
                        : FPSPlayerComponent   ? FPSPlayerComponent->WeaponEffectsComponent.get()
                                               : nullptr;
    if (!useTracers || !fx || !mainCamTransform) return;
    if (thirdPerson) {
        const VisibleBody* body = VisibleBodyComponent.get();
        const Transform* gun = body && body->weaponMesh ? body->weaponMesh->transform() : nullptr;
        if (!gun) return;
        fx->BulletTracers(lookDirection, gun->position() + gun->up() * kThirdPersonTracerLift, tracerDistTp,
                          0.0f, true);
        return;
    }
    const Transform& cam = *mainCamTransform;
    const Vector3 from = cam.position() + cam.right() * tracerOffset.x + cam.up() * tracerOffset.y +
                         cam.forward() * smokeForward + weaponLookDirection * tracerOffset.z;
    fx->BulletTracers(weaponLookDirection + direction, from, tracerDist, 0.0f, true);
}

// Relies on CastPellet for its preconditions: the camera transform has been checked, and
// thirdPerson is true just when CameraControlComponent exists, so both are used here without a
// test.
void WeaponBehavior::CastMeleeRay(bool thirdPerson) {
    rangeAmt = meleeActive ? offhandMeleeRange : range;
    const Vector3 cam = mainCamTransform->position();
    RaycastHit hit;
    if (thirdPerson) {
        const Vector3 forward = mainCamTransform->forward();
        // The orbiting camera stands behind the player, so its distance is added to the reach.
        // With a range of 2 and a zoomDistance of 3 the ray is 5 long and still ends about 2 ahead
        // of the player.
        const float reach = rangeAmt + CameraControlComponent->zoomDistance;
        if (Physics::Raycast(cam, forward, hit, reach, bulletMask)) HitObject(hit, forward);
        return;
    }
    if (Physics::Raycast(cam, direction + weaponLookDirection, hit, rangeAmt, bulletMask))
        HitObject(hit, direction);
}

// ---- Hit dispatch: what one ray hit does to the object it met ------------------------------------------

namespace hits {

constexpr int kWorldLayer = 0;
constexpr int kShotBreakableLayer = 1;
constexpr int kPropLayer = 10;
constexpr int kCharacterLayer = 13;
constexpr float kWorldObjectDamage =
    1.0f;  // breakables, explosives and mines take one point whatever the weapon
// Pedestrians run for 10 s when hit and die once their life falls below 50, not at zero. Their
// life is then put back to 100.
constexpr float kPedestrianRunTime = 10.0f;
constexpr float kPedestrianDeathLife = 50.0f;
constexpr float kPedestrianRevivedLife = 100.0f;
constexpr float kWreckMass = 100.0f;
constexpr float kWreckTip = 45.0f;
constexpr float kWreckedTopSpeed = 60.0f;
constexpr float kAeroplaneDamage = 5.0f;
const Vector3 kWreckLaunch(0.0f, 30.0f, 0.0f);

// Shows the remaining life as a fraction: 30 of 120 points fills a quarter of the bar. The test
// for initialhitpoints also guards the division.
void FillLife(const ExplosiveObject& target) {
    if (target.life && target.initialhitpoints > 0.0f)
        target.life->SetFillAmount(target.hitPoints / target.initialhitpoints);
}

// A wrecked car or truck is thrown up, tipped forward about its own x axis.
void ThrowWreck(GameObject& target) {
    if (auto* body = target.GetComponent<Rigidbody>()) {
        // A kinematic body does not move by velocity, so that flag has to go before the launch
        // speed is set.
        body->mass = kWreckMass;
        body->isKinematic = false;
        body->SetVelocity(kWreckLaunch);
    }
    const Vector3 e = target.transform()->localEulerAngles();
    target.transform()->SetLocalEulerAngles(Vector3(kWreckTip, e.y, e.z));
}

// The explosion's sound and effect start over where the wreck is.
void ExplodeAt(WeaponEffects* fx, const Vector3& position) {
    if (!fx || !fx->explosion) return;
    fx->RestartExplosionSound();
    fx->explosion->transform()->SetPosition(position);
    WeaponEffects::RestartEffect(fx->explosion.get());
}

}  // namespace hits

// Applies one ray hit: damage by the layer of the object first, then the impact effect. Layers not
// listed take no damage but still show the effect. The hit is recorded before the collider check,
// so recordedHits_ holds every hit passed in for this shot.
void WeaponBehavior::HitObject(const RaycastHit& hit, const Vector3& direction) {
    recordedHits_.push_back(hit);
    if (!hit.collider) return;
    GameObject& target = *hit.collider->gameObject();
    // Set before the dispatch, because the character and pedestrian handlers read it from the
    // member instead of taking it as an argument.
    damageAmt = meleeActive ? offhandMeleeDamage : static_cast<float>(damage);
    switch (target.layer()) {
        case hits::kWorldLayer:
            PlayBatSound();
            HitWorldObject(target);
            break;
        case hits::kShotBreakableLayer:
            if (auto* breakable = target.GetComponent<BreakableObject>())
                breakable->ApplyDamage(hits::kWorldObjectDamage);
            break;
        case hits::kPropLayer:
            PlayBatSound();
            if (auto* breakable = target.GetComponent<BreakableObject>()) {
                if (breakable->gasexplosive)
                    breakable->ApplyDamageExplosive(hits::kWorldObjectDamage);
                else
                    breakable->ApplyDamage(hits::kWorldObjectDamage);
            }
            break;
        case hits::kCharacterLayer:
            HitCharacterLayer(target, direction);
            break;
        default:
            break;
    }
    // Pellets into one body show one impact: only the first "Flesh" hit of a shot goes on.
    if (target.CompareTag("Flesh") && ++hitCount != 1) return;
    if (WeaponEffectsComponent)
        WeaponEffectsComponent->ImpactEffects(hit.collider, hit.point, false,
                                              meleeSwingDelay != 0.0f || meleeActive, hit.normal);
}

void WeaponBehavior::PlayBatSound() {
    if (!baseball || !otherfx || !blockSound) return;
    otherfx->volume = 1.0f;
    otherfx->PlayOneShot(blockSound.get());
}

void WeaponBehavior::MarkHit() {
    if (FPSPlayerComponent) FPSPlayerComponent->UpdateHitTime();
}

// Acts on the first component found, so an object that is both breakable and explosive is treated
// as breakable. Breakables give no hit mark; explosives and mines do.
void WeaponBehavior::HitWorldObject(GameObject& target) {
    if (auto* breakable = target.GetComponent<BreakableObject>()) {
        breakable->ApplyDamage(hits::kWorldObjectDamage);
    } else if (auto* explosive = target.GetComponent<ExplosiveObject>()) {
        explosive->ApplyDamage(hits::kWorldObjectDamage);
        if (explosive->lifebarobj) hits::FillLife(*explosive);
        MarkHit();
    } else if (auto* mine = target.GetComponent<MineExplosion>()) {
        mine->ApplyDamage(hits::kWorldObjectDamage);
        MarkHit();
    }
}

// Characters, body parts, pedestrians, traffic cars and mission targets: the first that matches acts.
void WeaponBehavior::HitCharacterLayer(GameObject& target, const Vector3& direction) {
    // The helpers return true when the target is theirs, even if this hit changes nothing, such as
    // one on a dead pedestrian or a burnt-out car. That stops the search, so a wreck is not
    // treated as a mission target afterwards.
    if (HitCharacter(target, direction) || HitPedestrian(target) || HitTrafficCar(target)) return;
    auto* explosive = target.GetComponent<ExplosiveObject>();
    if (!explosive) return;
    if (explosive->truckobjective)
        HitVaccineTruck(target, *explosive);
    else if (explosive->vip)
        HitBoss(target, *explosive);
    else if (explosive->airplane)
        HitAeroplane(target, *explosive);
}

// Tries the whole character first and then a single body part. Either way its AI must be enabled,
// otherwise the target is left to the next helper.
bool WeaponBehavior::HitCharacter(GameObject& target, const Vector3& direction) {
    const Vector3 attackerPos = mainCamTransform ? mainCamTransform->position() : Vector3::zero;
    auto* character = target.GetComponent<CharacterDamage>();
    const AI* ai = target.GetComponent<AI>();
    if (character && ai && ai->enabled()) {
        MarkHit();
        character->ApplyDamage(damageAmt, direction, attackerPos, myTransform.get(), true, false, nullptr,
                               0.0f);
        PlayBatSound();
        return true;
    }
    auto* part = target.GetComponent<LocationDamage>();
    if (!part || !part->AIComponent || !part->AIComponent->enabled()) return false;
    // The special character's part takes its hit through the impact effect instead.
    if (part->brian) return true;
    MarkHit();
    part->ApplyDamage(damageAmt, direction, attackerPos, myTransform.get(), true, false);
    PlayBatSound();
    return true;
}

// A pedestrian at 100 hit for 30 drops to 70 and runs; the next hit leaves 40, which is below 50,
// so it dies and the police step follows once.
bool WeaponBehavior::HitPedestrian(GameObject& target) {
    auto* pedestrian = target.GetComponent<PedestrianIndividual>();
    if (!pedestrian) return false;
    // A body waiting to go is not killed again: that would raise the wanted level twice for one death.
    if (pedestrian->state == GenericIndividual::cState::dead) return true;
    pedestrian->actualLife -= damageAmt;
    pedestrian->GoToRun(false, hits::kPedestrianRunTime);
    if (pedestrian->actualLife < hits::kPedestrianDeathLife) {
        pedestrian->GoToDead();
        pedestrian->actualLife = hits::kPedestrianRevivedLife;
        pedestrian->deadtime();
        PoliceStep();
    }
    return true;
}

// Here damagecar counts hits left, not points, so the weapon's damage plays no part: from 3, the
// third hit wrecks the car. A taxi is turned down and goes on to the mission target checks.
bool WeaponBehavior::HitTrafficCar(GameObject& target) {
    const auto* impostor = target.GetComponent<GenericTrafficVehicleImpostor>();
    if (!impostor || impostor->taxi) return false;
    Transform* parent = target.transform()->parent();
    auto* car = parent ? parent->gameObject()->GetComponent<CarTrafficVehicle>() : nullptr;
    if (!car || car->destroyon) return true;
    if (car->damagecar >= 1) --car->damagecar;
    if (car->damagecar > 0) return true;
    car->damagecar = 0;
    // Marked before the wreck is thrown, so the remaining pellets of the same shot find it
    // destroyed and do not launch it or raise the wanted level again.
    car->destroyon = true;
    car->Initdelay();
    hits::ThrowWreck(target);
    car->impostorMaxSpeed = hits::kWreckedTopSpeed;
    hits::ExplodeAt(WeaponEffectsComponent.get(), target.transform()->position());
    PoliceStep();
    return true;
}

void WeaponBehavior::HitVaccineTruck(GameObject& target, ExplosiveObject& truck) {
    truck.hitPoints -= static_cast<float>(damage);
    hits::FillLife(truck);
    MarkHit();
    if (truck.hitPoints > 0.0f || truck.detonated) return;
    // With the latch set, further hits lower the points and the bar but do not blow the truck up
    // or count the mission target down a second time.
    truck.detonated = true;
    if (truck.life) truck.life->SetFillAmount(0.0f);
    if (truck.lifebar) truck.lifebar->SetActive(false);
    hits::ThrowWreck(target);
    hits::ExplodeAt(WeaponEffectsComponent.get(), target.transform()->position());
    if (FPSPlayerComponent) --FPSPlayerComponent->truckobjective;
    truck.revivetruck();
}

void WeaponBehavior::HitBoss(GameObject& target, ExplosiveObject& boss) {
    // The boss dies once: hits while it is going (several pellets of one shot) count no second kill.
    if (boss.deadobj) return;
    // The look is the first child of the target. Its animator is switched off to stop the pose,
    // and its second child is shown, so the order of the children in the model matters. Hit points
    // are not read: one hit is enough.
    if (GameObject* look =
            target.transform()->childCount() > 0 ? target.transform()->GetChild(0)->gameObject() : nullptr) {
        if (auto* animator = look->GetComponent<Animator>()) animator->SetEnabled(false);
        if (look->transform()->childCount() > 1)
            look->transform()->GetChild(1)->gameObject()->SetActive(true);
    }
    MarkHit();
    if (FPSPlayerComponent) --FPSPlayerComponent->vip;
    boss.revivevip();
}

// Each hit takes 5 points whatever the weapon, so an aeroplane with 20 goes down on the fourth.
void WeaponBehavior::HitAeroplane(GameObject& target, ExplosiveObject& plane) {
    plane.hitPoints -= hits::kAeroplaneDamage;
    if (plane.hitPoints > 0.0f || plane.detonated) return;
    plane.detonated = true;
    if (Transform* parent = target.transform()->parent()) {
        if (auto* flight = parent->gameObject()->GetComponent<Animation>()) {
            // The parent's clip carries the aeroplane along its path. It has to stop before the
            // hull becomes a free body, or the animation would go on moving the falling wreck.
            flight->SetEnabled(false);
            flight->Stop();
        }
    }
    if (target.transform()->childCount() > 0) {
        Transform* hull = target.transform()->GetChild(0);
        if (auto* body = hull->gameObject()->GetComponent<Rigidbody>()) body->isKinematic = false;
        if (WeaponEffectsComponent) WeaponEffectsComponent->RestartExplosionSound();
        if (hull->childCount() > 0) hull->GetChild(0)->gameObject()->SetActive(true);
    }
    PoliceStep();
}

// Does nothing unless the player has the police flag set. Callers run it once per death or wreck,
// because it raises the wanted level each time.
void WeaponBehavior::PoliceStep() {
    if (!FPSPlayerComponent || !FPSPlayerComponent->police) return;
    FPSPlayerComponent->activespawnerinit();
    FPSPlayerComponent->Updatestars();
}

// ---- End of the hit dispatch ----------------------------------------------------------------------------

void WeaponBehavior::MuzzFlash() {
    // The flash transform is needed even in third person: without it neither view shows a flash
    // and the light stays off.
    if (!muzzleFlash) return;
    // Under water the flash takes the water tint and the light stays off. The alpha is random in
    // both cases, so shots differ in brightness, and it is the value FadeMuzzleFlash counts down.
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

// Fades the shown flash through its alpha and hides both renderers at zero, so a change of view in
// the middle of a flash leaves none lit. A flash at 0.42 with a reduction of 3.5 is gone after
// 0.12 s.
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
        // The light stays at full strength for muzzleLightDelay after the shot and then falls by
        // muzzleLightReduction per second. From 8, a reduction of 40 puts it out in 0.2 s.
        muzzleLightComponent->intensity -= muzzleLightReduction * Time::deltaTime();
        if (muzzleLightComponent->intensity <= 0.0f) muzzleLightComponent->SetEnabled(false);
    }
}

// ---- Readiness, reload, quick melee and pull-and-release ----

namespace {

constexpr float kForgottenTime = -16.0f;  // a time stamp that lies well before any real event
constexpr float kClipFade = 0.35f;
constexpr float kInstantFade = 0.001f;
constexpr float kReleaseFireFade = 0.15f;
constexpr float kCameraSwitchFade = 0.1f;
constexpr float kNeutralSpeed = 1.5f;
constexpr float kBackwardReloadSpeed = -1.5f;  // an undone reload plays its clip back, faster
constexpr float kRifleSprintSpeed = 2.0f;
constexpr float kPistolSprintSpeed = 4.0f;
constexpr float kSprintPoseFall = 0.75f;
constexpr float kSprintAbortInput = 0.75f;
// How far the weapon moves down while climbing a ladder. Melee weapons are moved further than
// firearms.
constexpr float kClimbLowerFirearm = -0.4f;
constexpr float kClimbLowerMelee = -1.4f;
constexpr float kOffhandPullSpeedUp = 1.25f;
constexpr float kShotgunFlagDelay = 1.0f;
constexpr float kShellPitchLow = 0.95f;
constexpr int kFirstRifleSlot = 5;  // slots 5 to 7 reload with the rifle's camera move
constexpr int kLastRifleSlot = 7;
constexpr float kSameFrame = 1e-4f;  // seconds: two stamps of one frame may differ by rounding
// Camera clips that an interrupted reload sets to their end, so the view does not stay in the
// middle of a reload move.
constexpr const char* kCameraReloadClips[] = {"CameraReloadMP5", "CameraReloadAK47", "CameraReloadPistol",
                                              "CameraReloadSingle", "CameraSwitch"};

// Gives null for a missing animation as well as a missing clip, so callers need one test. A state
// that is not null also proves that the animation itself exists, which is why they go on to use it
// unchecked.
AnimationState* StateOf(Animation* anim, std::string_view name) {
    return anim ? anim->GetState(name) : nullptr;
}

// Rewinds a clip, gives it `speed` and fades it in; a clip the model lacks is skipped.
void RestartClip(Animation* anim, std::string_view name, float speed, float fade,
                 PlayMode mode = PlayMode::StopSameLayer) {
    AnimationState* state = StateOf(anim, name);
    if (!state) return;
    anim->Rewind(name);
    state->SetSpeed(speed);
    anim->CrossFade(name, fade, mode);
}

void SetClipTime(Animation* anim, std::string_view name, float normalized) {
    if (AnimationState* state = StateOf(anim, name)) state->SetNormalizedTime(normalized);
}

}  // namespace

// True implies that PlayerWeaponsComponent is set; Drawing and PullAndRelease rely on this when
// they read grenade flags after asking.
bool WeaponBehavior::grenadeSlot() const {
    return PlayerWeaponsComponent && weaponNumber == PlayerWeaponsComponent->grenadeWeapon;
}

void WeaponBehavior::ClearOtherSound() {
    if (!otherfx) return;
    otherfx->Stop();
    otherfx->clip = nullptr;
}

// Moves rounds from reserve to magazine without creating any. Wanting 30 with 12 left moves 12. A
// magazine filled above its size gives a negative wish, which the clamp turns into 0 so that
// nothing flows back.
void WeaponBehavior::TakeFromReserve(int wanted) {
    const int taken = std::clamp(wanted, 0, std::max(ammo, 0));
    bulletsLeft += taken;
    ammo -= taken;
}

// Frame step, before the dry click: the last-shell tail, the reload supervision and the readiness.
void WeaponBehavior::UpdateReadinessAndReload(bool fireHeld) {
    // True for reloadLastTime after the last shell went in. The far past stamp set by a shot or an
    // interruption ends it at once.
    lastReload = reloadLastStartTime + reloadLastTime > Time::time();
    if (doReload && !meleeActive) SuperviseReload(fireHeld);
    UpdateReadiness(fireHeld);
}

// While a reason to interrupt holds, no new reload is begun either, so a sprint does not start and
// undo a reload on alternate frames.
void WeaponBehavior::SuperviseReload(bool fireHeld) {
    if (ReloadInterrupted(fireHeld)) {
        if (reloading()) InterruptReload();
        return;
    }
    AutoReload();
}

bool WeaponBehavior::ReloadInterrupted(bool fireHeld) const {
    const FPSRigidBodyWalker* w = FPSWalkerComponent.get();
    if (!w) return false;
    // A sprint interrupts unless the walker may reload in a sprint or is already ending it. A held
    // trigger counts as the wish to fight, so it does not count as a sprint here.
    const bool sprinting = w->sprintActive && w->moving && !w->sprintReload && !w->cancelSprint && !fireHeld;
    // The next shell falls due in the very frame its reload time has passed, and the routine runs after
    // this check; so the check takes that frame itself, or a held trigger would never get its turn.
    const bool shellsWanted = fireHeld && shellWeapon() && bulletsReloaded >= 2 * bulletsToReload &&
                              Time::time() - reloadEndTime >= reloadTime - kSameFrame;
    return sprinting || shellsWanted || w->hideWeapon;
}

// Undoes a running reload or, if it is far enough along, completes it. The caller has checked
// reloading(), which is true just when IronsightsComponent exists, so it is used here directly.
void WeaponBehavior::InterruptReload() {
    const float now = Time::time();
    IronsightsComponent->reloading = false;
    StopRoutine("Reload");
    // Shells already in the gun stay there; what is dropped is the progress of the series. The
    // neutral clip takes the hands out of the loading pose.
    if (shellWeapon()) {
        reloadStartTime = reloadEndTime = reloadLastStartTime = kForgottenTime;
        bulletsReloaded = 0;
        if (AnimationState* neutral = StateOf(WeaponAnimationComponent.get(), "Neutral")) {
            neutral->SetSpeed(kNeutralSpeed);
            WeaponAnimationComponent->Play("Neutral");
        }
    }
    for (const char* clip : kCameraReloadClips) SetClipTime(CameraAnimationComponent.get(), clip, 1.0f);
    // Past half way the hands have the new magazine in: the reload counts.
    if (magazineWeapon() && reloadStartTime + 0.5f * reloadTime < now && !sprintReloadState) {
        bulletsNeeded = bulletsPerClip - bulletsLeft;
        TakeFromReserve(bulletsNeeded);
        sprintReloadState = true;
        return;
    }
    ClearOtherSound();
    if (magazineWeapon())
        RestartClip(WeaponAnimationComponent.get(), "Reload", kBackwardReloadSpeed * reloadAnimSpeed,
                    kClipFade);
}

// Begins a reload when the magazine is empty and the reserve is not. It waits out the fire rate so
// the last shot can finish, and the ready delay so a weapon just drawn comes up first.
void WeaponBehavior::AutoReload() {
    const float now = Time::time();
    const bool sprintReload = FPSWalkerComponent && FPSWalkerComponent->sprintReload;
    const bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;
    if (bulletsLeft > 0 || now - shootStartTime <= fireRate || !(canShoot || sprintReload) || !doReload ||
        ammo < 1 || reloading() || switching || startTime + readyTimeAmt >= now)
        return;
    StartReload();
    if (AnimationState* ready = StateOf(WeaponAnimationComponent.get(), "Ready"))
        ready->SetSpeed(readyAnimSpeed);
}

// The name given to the routine is what StopRoutine("Reload") looks for. A reload started under
// another name could not be interrupted by a shot, a melee or a weapon switch.
void WeaponBehavior::StartReload() {
    StartRoutine("Reload", Reload());
    if (magazineWeapon())
        if (AnimationState* clip = StateOf(WeaponAnimationComponent.get(), "Reload"))
            clip->SetSpeed(reloadAnimSpeed);
}

// Sets canShoot for the frame by one of three paths: weapon hidden, sprinting or prone, or ready.
// sprintState is false while the weapon is lowered, which is how RecoverFromSprintPose knows that
// a recovery is due.
void WeaponBehavior::UpdateReadiness(bool fireHeld) {
    FPSRigidBodyWalker* w = FPSWalkerComponent.get();
    if (!w) return;
    if (w->hideWeapon) {
        // Hiding the weapon gives up a draw in progress, so an arrow or grenade does not fly when
        // the hands come back.
        fireOnReleaseState = releaseAnimState = pullAnimState = false;
        fireHoldTimer = fireHoldMult = 0.0f;
        hideAnimState = true;
        if (w->climbing && w->lowerGunForClimb) {
            if (IronsightsComponent)
                IronsightsComponent->climbMove =
                    meleeSwingDelay == 0.0f ? kClimbLowerFirearm : kClimbLowerMelee;
            sprintState = false;
            canShoot = false;
        } else {
            RecoverFromSprintPose();
            canShoot = true;
        }
        return;
    }
    // After hiding, the ready clip is put at its end, so the weapon is back in its held pose
    // without playing the whole motion.
    if (hideAnimState) {
        if (StateOf(WeaponAnimationComponent.get(), "Ready")) {
            WeaponAnimationComponent->CrossFade("Ready", kInstantFade, PlayMode::StopAll);
            SetClipTime(WeaponAnimationComponent.get(), "Ready", 1.0f);
        }
        hideAnimState = false;
    }
    if (IronsightsComponent) IronsightsComponent->climbMove = 0.0f;
    // Sprinting and lying prone can lower the weapon. Crouching rules it out, and so does a
    // reload, unless the walker may reload while sprinting.
    const bool considered =
        (w->sprintActive || w->prone) && (!reloading() || w->sprintReload) && !w->crouched;
    if (considered && !SprintPoseRefused(fireHeld)) {
        if (MovingForSprintPose()) {
            sprintState = false;
            canShoot = false;
        } else {
            RecoverFromSprintPose();
            canShoot = true;
        }
        return;
    }
    RecoverFromSprintPose();
    sprintReloadState = false;
    canShoot = true;
}

// Reasons to keep the weapon up although the player sprints or lies prone: aiming a firearm, a
// sprint being ended, a jump, a long fall, or a held trigger while not prone. UpdateReadiness has
// checked the walker, so it is used without a test here and in the next method.
bool WeaponBehavior::SprintPoseRefused(bool fireHeld) const {
    const FPSRigidBodyWalker& w = *FPSWalkerComponent;
    return (zoomed() && meleeSwingDelay == 0.0f) || w.cancelSprint || (!w.grounded && w.jumping) ||
           w.fallingDistance > kSprintPoseFall || (fireHeld && !w.prone);
}

bool WeaponBehavior::MovingForSprintPose() const {
    const FPSRigidBodyWalker& w = *FPSWalkerComponent;
    return (vertical != 0.0f && w.forwardSprintOnly) || (w.moving && !w.forwardSprintOnly) ||
           (horizontal != 0.0f && w.prone);
}

// Leaving the sprint pose starts the recovery that the shot gate waits out.
void WeaponBehavior::RecoverFromSprintPose() {
    if (sprintState) return;
    recoveryTime = Time::time();
    sprintState = true;
}

// Lowers the weapon by playing the sprint clip forward and raises it by playing the same clip
// backward. It acts when the direction changes, which is why sprintAnimState remembers the last
// one.
void WeaponBehavior::UpdateSprintClip() {
    AnimationState* clip =
        StateOf(AnimationComponent.get(), PistolSprintAnim ? "PistolSprinting" : "RifleSprinting");
    const FPSRigidBodyWalker* w = FPSWalkerComponent.get();
    if (!clip || !w) return;
    const bool risingFromProne = w->midPos < w->standingCamHeight && w->proneRisen;
    const bool forward = !canShoot && !w->hideWeapon && !w->crouched && !w->cancelSprint &&
                         !risingFromProne && !reloading() && w->moving;
    if (forward == sprintAnimState) return;
    if (PlayerWeaponsComponent) PlayerWeaponsComponent->sprintSwitchTime = Time::time();
    const float speed = PistolSprintAnim ? kPistolSprintSpeed : kRifleSprintSpeed;
    if (forward) {
        // A clip that has run on can stand beyond either end. Bringing it back to the end first
        // makes the new direction visible at once: from 3.2 it would otherwise have to play back
        // 2.2 lengths before the gun moved.
        if (clip->normalizedTime() < 0.0f) clip->SetNormalizedTime(0.0f);
        clip->SetSpeed(speed);
    } else {
        if (clip->normalizedTime() > 1.0f) clip->SetNormalizedTime(1.0f);
        clip->SetSpeed(-speed);
    }
    AnimationComponent->CrossFade(clip->name(), kClipFade);
    sprintAnimState = forward;
}

// Frame step, before the trigger: the reload button, the draw and release, the quick melee.
void WeaponBehavior::UpdateHandlingInput(bool fireHeld) {
    ReadReloadButton(fireHeld);
    if (fireOnRelease) PullAndRelease(fireHeld);
    QuickMelee();
}

// Shared by the reload button and CheckForReload. Unlike AutoReload it accepts a partly filled
// magazine, but not a held trigger.
bool WeaponBehavior::ReloadMayStart(bool fireHeld) const {
    return !reloading() && ammo >= 1 && doReload && bulletsLeft < bulletsPerClip &&
           Time::time() - shootStartTime > fireRate && !fireHeld;
}

void WeaponBehavior::ReadReloadButton(bool fireHeld) {
    if (!(InputComponent && InputComponent->reloadPress) || !ReloadMayStart(fireHeld)) return;
    // A reload press ends a sprint that does not allow reloading. The walker reads the press only on its
    // next physics step, by which time the sprint would already have undone this reload, so the weapon ends
    // the sprint itself.
    FPSRigidBodyWalker* w = FPSWalkerComponent.get();
    if (w && w->sprintActive && !w->sprintReload) {
        w->sprintActive = false;
        w->cancelSprint = true;
    }
    sprintReloadState = true;
    StartRoutine("Reload", Reload());
}

// Starts a reload on request from other code, under the same conditions as the button, and tells
// whether it did. It does not end a sprint, so one that forbids reloading can undo it on the next
// frame.
bool WeaponBehavior::CheckForReload() {
    const bool fireHeld = InputComponent && InputComponent->fireHold;
    if (!ReloadMayStart(fireHeld)) return false;
    sprintReloadState = true;
    StartRoutine("Reload", Reload());
    return true;
}

// Plays the reload clip and no more. Reload calls it on the partner weapon so both hands move
// together; rounds are not touched here.
void WeaponBehavior::reloadddd() {
    RestartClip(WeaponAnimationComponent.get(), "Reload", reloadAnimSpeed, kClipFade);
}

// Tells whether the player is holding a draw. During an offhand throw the trigger is ignored and
// the grenade flag of PlayerWeapons stands in for it. The interval since the last shot and the
// last release must have passed, so draws do not overlap.
bool WeaponBehavior::Drawing(bool fireHeld) const {
    const PlayerWeapons* pw = PlayerWeaponsComponent.get();
    const float now = Time::time();
    if (ammo < 1 || meleeActive || (pw && pw->displayingGrenade)) return false;
    if (FPSWalkerComponent && FPSWalkerComponent->holdingObject) return false;
    const bool offhand = pw && pw->offhandThrowActive;
    const bool pulled = (fireHeld && !offhand) || (grenadeSlot() && pw->pullGrenadeState);
    return pulled && now - shootStartTime > fireRate && releaseTimer + releaseTime < now;
}

void WeaponBehavior::PullAndRelease(bool fireHeld) {
    const float now = Time::time();
    if (Drawing(fireHeld)) {
        if (fireHoldTimer < maxHoldTime) {
            fireHoldTimer += Time::deltaTime();
            // Held time as a share of the longest draw: 1 s of 2 gives 0.5, and more than 2 stays
            // at 1. A maxHoldTime of zero counts as a full draw and avoids a division by zero.
            fireHoldMult = maxHoldTime > 0.0f ? std::min(fireHoldTimer / maxHoldTime, 1.0f) : 1.0f;
        }
        if (!pullAnimState && !releaseAnimState) StartPull();
        PlayerWeapons* pw = PlayerWeaponsComponent.get();
        if (pw && grenadeSlot() && pw->pullGrenadeState && !(InputComponent && InputComponent->grenadeHold))
            pw->pullGrenadeState = false;
    } else if (fireOnReleaseState && now - pullTimer >= pullTime && startTime + readyTimeAmt < now) {
        Release();
    }
    if (fireOnReleaseState || releaseTimer + releaseTime >= now) return;
    if (releaseAnimState) {
        // A reload begun meanwhile swallows the shot, but the state still goes back to rest so the
        // next draw can start.
        if (!(doReload && reloading())) {
            doReleaseFire = true;
            if (otherfx) otherfx->Stop();
        }
        releaseAnimState = false;
        PlayerWeapons* pw = PlayerWeaponsComponent.get();
        if (pw && pw->offhandThrowActive && grenadeSlot()) pw->grenadeThrownState = true;
    }
}

void WeaponBehavior::StartPull() {
    Animation* model = WeaponAnimationComponent.get();
    if (AnimationState* pull = StateOf(model, "Pull")) {
        pull->SetLayer(1);
        const bool offhand = PlayerWeaponsComponent && PlayerWeaponsComponent->offhandThrowActive;
        RestartClip(model, "Pull", PullAnimSpeed * (offhand ? kOffhandPullSpeedUp : 1.0f), kClipFade);
    }
    Animation* cam = CameraAnimationComponent.get();
    if (doCamPullAnim1) RestartClip(cam, "CameraMeleeSwingRight", CamPullAnim1speed, kClipFade);
    if (doCamPullAnim2) RestartClip(cam, "CameraSwitch", CamPullAnim2speed, kCameraSwitchFade);
    if (otherfx && pullSnd) otherfx->PlayOneShot(pullSnd.get(), 1.0f);
    pullTimer = Time::time();
    // All three are set together. pullAnimState says the draw is on, fireOnReleaseState that
    // Release is still to come, and releaseAnimState that a shot is owed, which PullAndRelease
    // settles after the release time.
    pullAnimState = releaseAnimState = fireOnReleaseState = true;
    doReleaseFire = false;
}

void WeaponBehavior::Release() {
    pullAnimState = false;
    releaseTimer = Time::time();
    if (!(doReload && reloading())) {
        Animation* model = WeaponAnimationComponent.get();
        if (AnimationState* fire = StateOf(model, "Fire")) {
            fire->SetTime(0.0f);
            fire->SetLayer(1);
            RestartClip(model, "Fire", fireAnimSpeed, kReleaseFireFade, PlayMode::StopAll);
        }
        Animation* cam = CameraAnimationComponent.get();
        if (doCamReleaseAnim1) RestartClip(cam, "CameraMeleeSwingRight", CamReleaseAnim1speed, kClipFade);
        if (doCamReleaseAnim2) RestartClip(cam, "CameraSwitch", CamReleaseAnim2speed, kCameraSwitchFade);
    }
    fireOnReleaseState = false;
}

void WeaponBehavior::QuickMelee() {
    // The swing ends on time whatever the player does meanwhile (looking down, picking something up).
    if (meleeActive && lastMeleeTime + meleeAttackTime < Time::time()) EndMelee();
    if (!offhandMeleeAttack || (FPSWalkerComponent && FPSWalkerComponent->holdingObject)) return;
    // The pitch must lie above the limit, or allowDownwardMelee must be set. The check blocks new
    // swings alone, since a running one was ended above.
    const float pitch = MouseLookComponent ? MouseLookComponent->inputY : 0.0f;
    if (pitch <= kMeleePitchLimit && !allowDownwardMelee) return;
    if (MeleeMayBegin()) BeginMelee();
}

// Needs a fresh press and a weapon at rest: no draw, burst, offhand throw or crawling, and both
// the fire rate and the last swing over. With meleeIfNoAmmo, a firearm without any rounds takes
// the fire button as a melee press as well.
bool WeaponBehavior::MeleeMayBegin() const {
    const InputControl* in = InputComponent.get();
    if (!in) return false;
    const bool emptyFirearm = meleeIfNoAmmo && meleeSwingDelay == 0.0f && ammo == 0 && bulletsLeft == 0;
    const bool pressed = in->meleePress || (emptyFirearm && in->firePress);
    const float now = Time::time();
    const FPSRigidBodyWalker* w = FPSWalkerComponent.get();
    const bool crawling = w && w->prone && w->moving;
    const bool offhand = PlayerWeaponsComponent && PlayerWeaponsComponent->offhandThrowActive;
    return pressed && !meleeActive && now - shootStartTime > fireRate &&
           lastMeleeTime + meleeAttackTime < now && !offhand && fireHoldMult == 0.0f &&
           startTime + readyTimeAmt < now && !crawling && !burstState;
}

void WeaponBehavior::BeginMelee() {
    // Set before Fire, since the shot gate, the sound, FireOneShot and the ray length all read it
    // to tell a swing from a shot.
    meleeActive = true;
    // Clears the firearm's audio schedule, so the swing does not have to wait for the next
    // bullet's turn. MeleeMayBegin has already checked the interval in game time.
    nextFireTime = lastFireTime = 0.0;
    lastMeleeTime = Time::time();
    meleeBlendState = true;
    StopRoutine("Reload");
    if (IronsightsComponent) IronsightsComponent->reloading = false;
    ClearOtherSound();
    Animation* cam = CameraAnimationComponent.get();
    if (StateOf(cam, "Reload")) cam->Rewind("Reload");
    SetClipTime(WeaponAnimationComponent.get(), "Reload", 1.0f);
    SetClipTime(WeaponAnimationComponent.get(), "Fire", 1.0f);
    for (const char* clip : {"CameraReloadAK47", "CameraReloadPistol", "CameraReloadMP5"})
        if (StateOf(cam, clip)) cam->Rewind(clip);
    Fire();
}

// Ends the swing. Shell weapons are also taken back to the end of their ready clip, once per
// swing, which meleeBlendState keeps track of.
void WeaponBehavior::EndMelee() {
    meleeActive = false;
    if (!shellWeapon() || !meleeBlendState) return;
    if (StateOf(WeaponAnimationComponent.get(), "Ready")) {
        WeaponAnimationComponent->CrossFade("Ready", kClipFade);
        SetClipTime(WeaponAnimationComponent.get(), "Ready", 1.0f);
    }
    meleeBlendState = false;
}

// One melee ray: from the camera along the swing in first person, along the view past the orbit distance in
// third person.
bool WeaponBehavior::ReloadAborts() const {
    const FPSRigidBodyWalker* w = FPSWalkerComponent.get();
    // The stick must be pushed past 0.75 on one axis for the sprint to count, so a slight touch
    // while the sprint flag is still set does not stop a reload.
    const bool sprinting =
        w && w->sprintActive &&
        (std::fabs(horizontal) > kSprintAbortInput || std::fabs(vertical) > kSprintAbortInput) &&
        !w->cancelSprint && !w->sprintReload;
    return sprinting || (w && w->hideWeapon) || ammo <= 0;
}

// Started without the name "Reload", so stopping the reload does not stop this too and leave the
// player's reload flag raised. The shotgun keeps the flag one second longer.
Routine WeaponBehavior::ClearPlayerReloadFlag() {
    if (weaponNumber == kShotgunSlot) co_await WaitForSeconds(kShotgunFlagDelay);
    if (FPSPlayerComponent) FPSPlayerComponent->reload = false;
}

void WeaponBehavior::StartReloadClips() {
    if (otherfx && reloadSnd) {
        otherfx->clip = reloadSnd;
        otherfx->volume = 1.0f;
        otherfx->Play();
    }
    const bool rifle = weaponNumber >= kFirstRifleSlot && weaponNumber <= kLastRifleSlot;
    const char* camClip = PistolSprintAnim ? "CameraReloadPistol"
                          : rifle          ? "CameraReloadAK47"
                                           : "CameraReloadMP5";
    RestartClip(CameraAnimationComponent.get(), camClip, 1.0f, kClipFade);
    RestartClip(WeaponAnimationComponent.get(), "Reload", reloadAnimSpeed, kClipFade);
}

// One reload step. A magazine is done in a single run, while shells take one run each, with
// LoadShells starting the next. Rounds move after the wait, so a reload stopped in between has
// cost and gained nothing here.
Routine WeaponBehavior::Reload() {
    if (meleeActive) co_return;
    if (secondpistol) bulletsLeft += bulletsPerClip;
    if (secondweapon)
        if (WeaponBehavior* partner = secondweapon->GetComponent<WeaponBehavior>()) partner->reloadddd();
    if (Time::timeSinceLevelLoad() <= kSceneSettleTime) co_return;
    FPSPlayer* hub = FPSPlayerComponent.get();
    if (hub) {
        hub->reload = true;
        if (!hub->ontaxi && hub->taxinocamera) hub->taxinocamera->SetActive(false);
    }
    // The player's reload flag was raised above, so leaving at this point has to lower it again.
    if (ReloadAborts()) {
        StartRoutine(ClearPlayerReloadFlag());
        co_return;
    }
    // Aiming ends for the reload, and outside a taxi the camera returns to the view the player has
    // chosen, with the body shown or hidden to match.
    if (hub) {
        if (!hub->ontaxi && CameraControlComponent) {
            CameraControlComponent->thirdPersonActive = hub->thirdperson;
            if (VisibleBody* body = CameraControlComponent->VisibleBodyComponent.get())
                body->gameObject()->SetActive(hub->thirdperson);
        }
        hub->zoomed = false;
    }
    if (magazineWeapon() && !rpg) StartReloadClips();
    if (IronsightsComponent) IronsightsComponent->reloading = true;
    reloadStartTime = Time::time();
    burstState = false;
    burstShotsFired = 0;
    // The first shell goes in at once; a magazine and every later shell take the reload time.
    if (magazineWeapon() || bulletsReloaded > 0) co_await WaitForSeconds(reloadTime);
    // Worked out after the wait, because bulletsLeft may have changed in the meantime.
    bulletsNeeded = bulletsPerClip - bulletsLeft;
    if (magazineWeapon()) {
        if (IronsightsComponent) IronsightsComponent->reloading = false;
        TakeFromReserve(bulletsNeeded);
    } else if (bulletsNeeded <= 0) {
        if (IronsightsComponent) IronsightsComponent->reloading = false;
        bulletsReloaded = 0;
        co_return;
    } else {
        LoadShells();
    }
    StartRoutine(ClearPlayerReloadFlag());
}

// Loads one step and queues the next. A tube of 5 with 3 in it and a step of 1 goes to 4, then
// after reloadTime to 5 with the last-shell sound; one more run finds nothing needed and ends the
// series.
void WeaponBehavior::LoadShells() {
    const int step = std::min(bulletsNeeded, bulletsToReload);
    // With less than a full step in reserve, what is left goes in. bulletsReloaded is not raised,
    // and the next run ends in ReloadAborts because ammo is zero.
    if (ammo < step) {
        TakeFromReserve(ammo);
    } else {
        TakeFromReserve(step);
        bulletsReloaded += bulletsToReload;
    }
    StartRoutine("Reload", Reload());
    // bulletsNeeded dates from before this step and ammo from after it. Needing 2 with a step of 1
    // means another shell follows, provided the reserve still has one.
    const bool moreToCome = bulletsToReload < bulletsNeeded && ammo > 0;
    PlayShellSound(!moreToCome);
    reloadEndTime = Time::time();
}

// Plays the sound and clip for one shell. For the last one it also clears the reloading flag, so
// the weapon can fire at once without waiting for the closing run of Reload. That is why
// LoadShells calls it after starting that run, which sets the flag.
void WeaponBehavior::PlayShellSound(bool lastShell) {
    AudioClip* sound = (lastShell ? reloadLastSnd : reloadSnd).get();
    if (AnimationState* clip = StateOf(WeaponAnimationComponent.get(), "Reload"))
        clip->SetSpeed(lastShell ? 1.0f : shellRldAnimSpeed);
    if (lastShell) {
        reloadLastStartTime = Time::time();
        if (IronsightsComponent) IronsightsComponent->reloading = false;
    }
    if (otherfx) {
        const float scale = Time::timeScale();
        otherfx->clip = sound;
        otherfx->volume = 1.0f;
        otherfx->pitch = Random::Range(kShellPitchLow * scale, scale);
        if (sound) otherfx->Play();
    }
    if (AnimationState* clip = StateOf(WeaponAnimationComponent.get(), "Reload")) {
        WeaponAnimationComponent->Rewind("Reload");
        WeaponAnimationComponent->CrossFade(clip->name(), kClipFade);
    }
    RestartClip(CameraAnimationComponent.get(), "CameraReloadSingle", 1.0f, kClipFade);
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

// Looked up on every call and null without a body or flash object, so callers test the result.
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
    // With free aim the projectile starts a fixed half unit ahead, otherwise at the weapon's own
    // distance. In third person it leaves from the player at chest height instead of the camera.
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
        // The draw scales the arrow's extra damage and its speed: a damageAdd of 40 at half draw
        // adds 20.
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
        // The pooled object may come back with the motion of its last flight, which would add to
        // the new impulse.
        projBody->SetVelocity(Vector3::zero);
        projBody->SetAngularVelocity(Vector3::zero);
        // For a drawn weapon the force grows with the hold: 30 at half draw plus a minimum of 5
        // gives 20. The minimum keeps a barely drawn shot from dropping at the player's feet.
        projectileForceAmt =
            pullProjectileForce ? projectileForce * fireHoldMult + minimumProjForce : projectileForce;
        projBody->AddForce((thirdPerson ? lookDirection : direction) * projectileForceAmt,
                           ForceMode::Impulse);
    }
    // Cleared after the arrow and the force have used it. The next draw starts from zero, and the
    // quick melee is free again.
    fireHoldTimer = fireHoldMult = 0.0f;
}

// Takes a shell from the pool, hands it its links, throws it out and arms it last with
// InitializeShell. The view and the aim are read after the delay, since the player may have
// changed either while the shell was waiting.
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
    // Hung under the parent of the ejection point with its world position kept, so it does not
    // jump. The scale is set afterwards because it is relative to the new parent.
    if (shellEjectPosition && shellEjectPosition->parent())
        shell->transform()->SetParent(shellEjectPosition->parent(), true);
    const bool smallShell = shellScale.x <= kSmallShell;
    shell->transform()->SetLocalScale(
        thirdPerson ? shellScale * (smallShell ? kThirdPersonShellGrow : kThirdPersonShellShrink)
                    : shellScale);
    // Random factors on each axis keep the shells from flying along one line. A shellSide of 1
    // gives between 0.7 and 1.1 to the side.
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
    // Inactive colliders are included on both sides, so a part of the player that is switched on
    // later does not knock against the shell either. Every shell collider is paired with every
    // player collider.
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
    // The handle is kept so ShowRocketAgain can tell a rocket hidden by a running delay from one
    // left hidden.
    rocketDelay_ = StartRoutine("delayrocket", delayrocket());
}

Routine WeaponBehavior::delayrocket() {
    if (rpg) rpg->SetActive(false);
    // The model is tested again after the wait, because it may be gone by then.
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
    // The weapon keeps its own tally of the kick it has put into the view. RecoverKick and
    // OnDisable take back from that tally, so recoil from other sources in recoilX and recoilY is
    // left alone.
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

// Lets the kick die away exponentially: after kKickRecovery seconds about 37 percent is left,
// whatever the frame rate. The view gets the difference, so a kick of 2 falling to 0.74 changes
// recoilY by -1.26.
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
    // An exponential decay comes close to zero without reaching it, so tiny remains are set to
    // zero and the early return above can end the work.
    constexpr float kSettled = 1e-4f;
    kickUpAmt = std::fabs(up) < kSettled ? 0.0f : up;
    kickSideAmt = std::fabs(side) < kSettled ? 0.0f : side;
}
