/*
 * Declares the component that carries a shot from the trigger to its effect on the target, along
 * with the state its steps share between frames. Start(), Update() and OnDisable() are the
 * engine's hooks. A shot or swing ends in HitObject(), which sorts the hit by the layer and
 * components of what was struck and hands it to the private hit handlers. Settings and run-time
 * state sit side by side as public fields, so outside code can write both. The kind of reload is
 * not stored anywhere: it is derived from two ammo fields whenever it is asked for.
 */
#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

// These types appear below only inside Ref or as references, so their names are enough here and
// their headers stay out of every source that includes this one. Code that reaches into one of
// them, as the hit tests do with ExplosiveObject, has to include that type's header itself.
class AmmoText;
class CameraControl;
class ExplosiveObject;
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class InputControl;
class Ironsights;
class PlayerWeapons;
class SmoothMouseLook;
class Transform;
class VisibleBody;
class WeaponEffects;
class WeaponPivot;

// One weapon slot under the weapon root: its data, firing, hits, readiness, reload and pose settings.
class WeaponBehavior : public Behaviour {
  public:
    Ref<GameObject> playerObj;
    Ref<GameObject> weaponObj;
    Ref<GameObject> ammoGuiObj;
    Ref<AmmoText> AmmoText1;
    Ref<Transform> myTransform;
    Ref<Transform> mainCamTransform;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<InputControl> InputComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<WeaponEffects> WeaponEffectsComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<WeaponPivot> WeaponPivotComponent;
    Ref<VisibleBody> VisibleBodyComponent;
    Ref<GameObject> weaponDropObj;
    Ref<GameObject> weaponMesh;
    Vector3 initialWeaponMeshScale;
    bool thirdpersonState = false;
    Vector3 weaponMeshInitalPos;
    Ref<Animation> AnimationComponent;
    Ref<Animation> WeaponAnimationComponent;
    Ref<Animation> CameraAnimationComponent;
    bool haveWeapon = false;
    bool cycleSelect = true;
    bool droppable = true;
    bool addsToTotalWeaps = true;
    int weaponNumber = 0;
    int ammo = 150;
    int bulletsLeft = 0;
    int bulletsPerClip = 30;
    // Compared with bulletsPerClip to tell the kind of reload, so changing either number can turn
    // a magazine weapon into a shell weapon. With both left at their defaults, 50 against 30,
    // neither magazineWeapon() nor shellWeapon() is true; a weapon needs its own pair of values to
    // count as one or the other.
    int bulletsToReload = 50;
    int maxAmmo = 999;
    // Whole points taken from a character, pedestrian or vaccine truck per hit: at 10, a character
    // with 100 points drops to 90. Breakables lose a single point instead, and an aeroplane loses
    // five, so raising this value does not wear those down faster in the same way.
    int damage = 10;
    float damageAmt = 0.0f;
    int force = 200;
    float range = 100.0f;
    float rangeAmt = 0.0f;
    float fireRate = 0.097f;
    // Rays or projectiles per shot. Damage is not divided between pellets: with 8 here and a
    // damage of 10, a body in the path of the whole shot loses 80 points from one cartridge.
    int projectileCount = 1;
    int hitCount = 0;
    int projectilePoolIndex = 0;
    float projSpawnForward = 0.5f;
    Ref<GameObject> projectile;
    Ref<Rigidbody> projBody;
    float projectileForce = 0.0f;
    bool pullProjectileForce = false;
    float minimumProjForce = 1.5f;
    float projectileForceAmt = 0.0f;
    float projRotUp = 0.0f;
    float projRotSide = 0.0f;
    bool fireOnRelease = false;
    bool fireOnReleaseState = false;
    bool doReleaseFire = false;
    bool doCamReleaseAnim1 = false;
    float CamReleaseAnim1speed = 1.0f;
    bool doCamReleaseAnim2 = false;
    float CamReleaseAnim2speed = 1.0f;
    bool doCamPullAnim1 = false;
    float CamPullAnim1speed = 1.0f;
    bool doCamPullAnim2 = false;
    float CamPullAnim2speed = 1.0f;
    bool useWeaponKick = true;
    float pullTime = 0.5f;
    float pullTimer = 0.5f;
    float releaseTime = 0.5f;
    float releaseTimer = 0.5f;
    float maxHoldTime = 3.0f;
    float fireHoldTimer = 0.0f;
    float fireHoldMult = 0.0f;
    float pullBackAmt = 0.0f;
    bool pullAnimState = false;
    bool releaseAnimState = false;
    bool fireModeSelectable = false;
    bool fireModeState = false;
    // One press gives one shot while this is on, however many frames the button stays down. A
    // press held for three frames with eight pellets still deals eight hits, not more.
    bool semiAuto = false;
    bool semiState = false;
    bool burstFire = false;
    bool burstAndAuto = false;
    int burstShots = 3;
    bool burstState = false;
    int burstShotsFired = 0;
    bool burstHold = false;
    bool silentShots = false;
    bool initialSilentShots = false;
    bool fireableUnderwater = true;
    bool waterFireState = false;
    bool unarmed = false;
    bool secondpistol = false;
    bool baseball = false;
    Ref<GameObject> secondweapon;
    bool doReload = true;
    bool nonReloadWeapon = false;
    bool swingSide = false;
    // Starts far before time zero so that a fresh weapon does not look as if it had just fired:
    // the time since the last shot, taken at time 0, is 16 seconds, well beyond the 0.2 of
    // kShootingWindow.
    float shootStartTime = -16.0f;
    bool showAimingCrosshair = true;
    bool showZoomedCrosshair = false;
    float meleeSwingDelay = 0.0f;
    bool offhandMeleeAttack = false;
    float meleeAttackTime = 0.3f;
    float offhandMeleeDelay = 0.15f;
    float offhandMeleeRange = 1.5f;
    float offhandMeleeDamage = 100.0f;
    bool allowDownwardMelee = true;
    bool meleeIfNoAmmo = false;
    float lastMeleeTime = 0.0f;
    bool meleeBlendState = false;
    bool meleeActive = false;
    bool dropWillDupe = false;
    float weaponUnzoomXPosition = -0.02f;
    float weaponUnzoomYPosition = 0.0127f;
    float weaponUnzoomZPosition = 0.0f;
    float weaponZoomXPosition = -0.07f;
    float weaponZoomYPosition = 0.032f;
    float weaponZoomZPosition = 0.0f;
    float blockRoll = 30.0f;
    float weaponBackstabXPosition = -0.07f;
    float weaponBackstabYPosition = 0.032f;
    float weaponBackstabZPosition = 0.0f;
    float backstabRoll = 30.0f;
    float weapRollAmt = 1.0f;
    float strafeSmoothed = 0.0f;
    float weaponSprintXPosition = 0.075f;
    float weaponSprintYPosition = 0.0075f;
    float weaponSprintZPosition = 0.0f;
    float verticalDZUpper = 31.0f;
    float verticalDZLower = 12.0f;
    float horizontalDZ = 48.0f;
    bool canZoom = true;
    bool zoomIsBlock = false;
    bool canJumpZoom = false;
    bool hitCancelsBlock = true;
    bool slomoBackstab = true;
    float blockDefenseAmt = 0.5f;
    float blockCoverage = 0.45f;
    bool onlyBlockMelee = false;
    bool shootFromBlock = false;
    float zoomFOV = 55.0f;
    float zoomFOVDz = 53.0f;
    float zoomSensitivity = 0.3f;
    float swayAmountUnzoomed = 1.0f;
    float swayAmountZoomed = 1.0f;
    float idleSwayAmt = 1.0f;
    float swimIdleSwayAmt = 1.0f;
    float zoomIdleSwayAmt = 1.0f;
    bool pivotWhenZoomed = true;
    bool PistolSprintAnim = false;
    bool verticalWeapon = false;
    bool hideAnimState = false;
    float sprintBobAmountX = 1.0f;
    float sprintBobAmountY = 1.0f;
    float walkBobAmountX = 1.0f;
    float walkBobAmountY = 1.0f;
    float zBobWalk = 0.5f;
    float zBobSprint = 0.5f;
    float pivotBob = 2.0f;
    float pivotBobSpeed = 1.0f;
    bool doWeaponRoll = true;
    float rollRot = 0.0f;
    float rollNeutralAngle = 0.0f;
    float rollVel = 0.0f;
    float rollBobAmt = 0.0f;
    float initialRollAngle = 0.0f;
    float rollSmoothSpeed = 0.15f;
    float rollSmoothSpeedAmt = 0.0f;
    float rollSwayAmt = 30.0f;
    float zoomRollBob = 6.0f;
    float walkRollBob = 1.5f;
    float sprintRollBob = 3.5f;
    float strafeRoll = 0.5f;
    float strafeSideUnzoom = 0.5f;
    float strafeSideZoom = 0.2f;
    float strafeSideSprint = 0.2f;
    float fireAnimSpeed = 1.0f;
    float fireAnimFadeSpeed = 0.35f;
    float meleeAnimSpeed = 1.0f;
    float PullAnimSpeed = 1.0f;
    LayerMask bulletMask;
    LayerMask liquidMask;
    Vector3 gunAngleVel;
    Vector3 gunAnglesTarget;
    Vector3 gunAngles;
    bool canShoot = true;
    bool shooting = false;
    bool sprintAnimState = false;
    bool sprintState = false;
    float recoveryTime = 0.0f;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    int bulletsNeeded = 0;
    int bulletsReloaded = 0;
    float reloadTime = 1.75f;
    float reloadStartTime = 0.0f;
    bool reloadState = false;
    bool sprintReloadState = false;
    float reloadEndTime = 0.0f;
    float reloadAnimSpeed = 1.15f;
    float shellRldAnimSpeed = 0.7f;
    float readyAnimSpeed = 1.0f;
    float readyTime = 0.6f;
    float offhandThrowReadyMod = 0.4f;
    float readyTimeAmt = 0.0f;
    bool isOffhandThrow = false;
    float recoveryTimeAmt = 0.4f;
    float startTime = 0.0f;
    float reloadLastTime = 1.2f;
    float reloadLastStartTime = 0.0f;
    bool lastReload = false;
    bool cantFireState = false;
    Ref<Transform> shotOrigin;
    Vector3 origin;
    Vector3 direction;
    float shotOriginDist = 0.5f;
    // run-time only
    Ray weaponRay;
    Vector3 weaponLookDirection;
    Vector3 lookDirection;
    Ref<Transform> muzzleFlash;
    float muzzleFlashReduction = 6.5f;
    Color muzzleFlashColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    Ref<GameObject> muzzleLightObj;
    float muzzleLightDelay = 0.1f;
    float muzzleLightReduction = 100.0f;
    Ref<Renderer> muzzleRendererComponent;
    Ref<Light> muzzleLightComponent;
    Ref<Renderer> muzzleSmokeComponent;
    bool useBarrelSmoke = true;
    int barrelSmokeShots = 0;
    float smokeForward = 0.15f;
    Vector3 barrelSmokeOffset;
    int bulletsJustFired = 0;
    bool emitBarrelSmoke = false;
    float barrelSmokeTime = 0.0f;
    bool useMuzzleSmoke = true;
    Vector3 muzzleSmokeOffset;
    Color muzzleSmokeColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float muzzleSmokeAlpha = 0.25f;
    bool useTracers = true;
    Vector3 tracerOffset;
    float tracerDist = 0.0f;
    float tracerSwimDist = 0.0f;
    float tracerDistTp = 0.0f;
    Ref<CapsuleCollider> capsule;
    bool shadeWeapon = false;
    bool manualShadingMode = false;
    bool shaded = false;
    Ref<Transform> sunLightObj;
    Vector3 litPos;
    Ref<Renderer> ignoreMeshShading;
    std::vector<Ref<Renderer>> meshRenderers;
    std::vector<Ref<Material>> tempWeapMaterials;
    std::vector<Ref<Material>> materialList;
    float updateInterval = 0.25f;
    float lastUpdate = 0.0f;
    Color shadeColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    Color smoothedColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float initSpec = 0.0f;
    float smoothedSpec = 0.0f;
    float shotSpread = 0.0f;
    float shotSpreadAmt = 0.0f;
    Quaternion kickRotation;
    float kickUp = 7.0f;
    float kickSide = 2.0f;
    float kickRoll = 15.0f;
    bool kickRollState = false;
    float kickUpAmt = 0.0f;
    float kickSideAmt = 0.0f;
    float kickRollAmt = 20.0f;
    float kickBackAmtUnzoom = -0.025f;
    float kickBackAmtZoom = -0.0175f;
    bool useViewClimb = false;
    float viewClimbUp = 1.0f;
    float viewClimbSide = 1.0f;
    float viewClimbRight = 0.75f;
    bool useRecoilIncrease = false;
    int shotsBeforeRecoil = 4;
    float viewKickIncrease = 1.75f;
    float aimDirRecoilIncrease = 2.0f;
    float randZkick = 0.0f;
    bool spawnShell = false;
    int shellRBPoolIndex = 0;
    Ref<GameObject> shell;
    Ref<GameObject> shell2;
    Vector3 shellEjectDirection;
    Ref<Transform> shellEjectPosition;
    Ref<Transform> shellEjectPositionZoom;
    Ref<Transform> shellEjectPos;
    Vector3 shellScale = Vector3(1.0f, 1.0f, 1.0f);
    float shellEjectDelay = 0.0f;
    float shellForce = 0.2f;
    float shellUp = 0.75f;
    float shellSide = 1.0f;
    float shellForward = 0.1f;
    float shellRotateUp = 0.25f;
    float shellRotateSide = 0.25f;
    int shellDuration = 5;
    std::vector<Ref<AudioSource>> aSources;
    Ref<AudioSource> firefx;
    Ref<AudioSource> otherfx;
    Ref<AudioClip> fireSnd;
    Ref<AudioClip> meleeSnd;
    float fireVol = 0.9f;
    Ref<AudioClip> reloadSnd;
    Ref<AudioClip> reloadLastSnd;
    Ref<AudioClip> noammoSnd;
    Ref<AudioClip> readySnd;
    Ref<AudioClip> pullSnd;
    // Also the sound of the bat: with baseball set, a hit on the world layer plays this clip as a
    // one-shot on otherfx with the volume at 1. Replacing the clip for blocking changes that sound
    // too.
    Ref<AudioClip> blockSound;
    // The shot schedule is kept in double, like the audioNow and playTime parameters of the firing
    // methods. A float would grow too coarse for it in a long session: above 16384 seconds
    // neighbouring float values lie about 2 milliseconds apart. Keep sums and comparisons with
    // these fields in double as well.
    double nextFireTime = 0.0;
    double schedulingTime = 0.1;
    double lastFireTime = 0.0;
    double firingPauseMinimumTime = 0.05;
    Ref<AudioSource> autoFireAsource1;
    Ref<AudioSource> autoFireAsource2;
    bool curAutofireAsource = false;
    float firePitch = 0.0f;
    bool useLight = false;
    Ref<Transform> lightBaseObj;
    bool flipLightFacing = false;
    bool lightOnState = false;
    bool useZoomSwitch = false;
    bool lightOn = false;
    Ref<MeshRenderer> lightConeMesh;
    Ref<Light> spot;
    Ref<Light> point;
    Ref<GameObject> minigun;
    Ref<GameObject> rpg;
    bool pistol = false;

    // This is a layer index, not a mask. To combine it with bulletMask or liquidMask it has to be
    // shifted first: 1 << 18 is 262144, while the bare 18 would set bits 1 and 4 and so name two
    // other layers.
    static constexpr int kWaterLayer = 18;  // shot rays pass through water for the liquid mask
    static constexpr float kShootingWindow = 0.2f;
    static constexpr float kThirdPersonScale = 0.001f;  // the first-person model hides inside the camera

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void InitializeWeapon();
    void Fire();
    void PlayerAltAutoFireSources(double playTime);
    Vector3 SprayDirection();
    void MuzzFlash();

    // A ray hit of a shot or swing: damage by the hit object's layer and components, the hit marker, the
    // wanted level and the mission counters, then the impact effect. The hits of the latest shot are kept.
    void HitObject(const RaycastHit& hit, const Vector3& direction);
    // Hands out the live list rather than a copy. Its contents change when another shot is
    // recorded, and growth of the vector can invalidate iterators and element references, so a
    // caller that needs the hits for longer has to copy them.
    const std::vector<RaycastHit>& recordedHits() const { return recordedHits_; }

    // Projectiles, shells, recoil and the minigun and rocket extras of a shot.
    Routine SpawnShell();
    Routine delayrocket();
    // With the default kickUp of 7 and kickSide of 2 this gives 0.7 degrees upwards and 0.2
    // degrees sideways.
    static constexpr float kKickDegrees = 0.1f;    // view kick per unit of kickUp and kickSide
    // Acts as a time constant and not as the full length of the recovery: a kick of 0.7 degrees is
    // still at roughly a quarter of a degree after 0.12 seconds, and a smaller rest remains after
    // that. Raising it makes the view settle more slowly.
    static constexpr float kKickRecovery = 0.12f;  // seconds for the kick to fall to about a third
    static constexpr float kRocketReloadShow = 1.0f;

    // Equal numbers mean that a single reload step can fill the clip, for example 30 to reload
    // into a clip of 30.
    bool magazineWeapon() const { return bulletsToReload == bulletsPerClip; }
    // A step brings in less than the clip holds, so filling it takes several: with 1 to reload and
    // a clip of 8, an empty weapon needs eight steps. The comparison is strict, which keeps this
    // from being true together with magazineWeapon(). When bulletsToReload is the larger number,
    // both are false.
    bool shellWeapon() const { return bulletsToReload < bulletsPerClip; }

  private:
    Routine FireOneShot();
    void FindLinks();
    void TakeAudioSources();
    void UpdateShotOrigin(bool behindMuzzle);
    void FeedAmmoText();
    void FollowTimeScaleWithPitch();
    void ShrinkForThirdPerson();
    void SmoothGunAngles();
    void DryClick(bool fireHeld);
    void SwitchFireMode(bool modePressed);
    void PullTrigger(bool fireHeld);
    void ContinueBurst();
    bool ShotGateOpen(double audioNow);
    void TakeCartridge();
    void CastPellet();
    void FadeMuzzleFlash();
    float sprintClipTime() const;
    bool reloading() const;
    bool zoomed() const;

    // Melee rays, the flashes of both views, projectiles, shells, the view kick and the minigun and rocket
    // extras of a shot.
    void CastMeleeRay(bool thirdPerson);
    void DrawTracer(bool thirdPerson);
    // Static, so it can reach no weapon state and works on nothing but the transform it is given.
    // That lets the flashes of the first-person and third-person views share one routine.
    static void FlickerFlash(Transform& flash);
    void HideMuzzleFlashes();
    Renderer* ThirdPersonFlash() const;
    bool thirdPersonView() const;
    void LaunchProjectile();
    void PlayShotExtras();
    void KickView();
    void RecoverKick();
    void ShowRocketAgain();
    void IgnorePlayerContacts(GameObject& ejected) const;

    // Outside code sees this list only through the const reference of recordedHits(), so entries
    // are added and dropped in this class alone.
    std::vector<RaycastHit> recordedHits_;

    // The hit dispatch.
    void PlayBatSound();
    // Not every damaging hit gets the marker. Characters, explosives, mines, the boss and the
    // vaccine truck show it; breakables, pedestrians, traffic cars and the aeroplane are damaged
    // without it. Moving the call to a place shared by all handlers would change that.
    void MarkHit();
    // Breakables and explosives lose one point here instead of the weapon's damage, so a crate
    // with 50 points goes to 49 from a 10-damage pistol. A mine has no points to lose and goes off
    // at the first hit.
    void HitWorldObject(GameObject& target);
    // Pedestrians, traffic cars, the vaccine truck, the boss and the aeroplane all use layer 13,
    // so the layer cannot tell them apart. Their components decide, and among the explosive ones
    // the flags truckobjective, vip and airplane do.
    void HitCharacterLayer(GameObject& target, const Vector3& direction);
    // The hit may land on the character itself or on a body part, which passes it on to the
    // character above it. A character without its behaviour component keeps its points, and so
    // does one struck on a part with the brian flag set.
    bool HitCharacter(GameObject& target, const Vector3& direction);
    // Death comes below 50 points, not at zero: from 55, a hit of 10 leaves 45 and kills, while
    // from 100 it leaves 90 and only makes the pedestrian run. A body waiting to be removed must
    // take no further hits, or one pedestrian would count as several deaths.
    bool HitPedestrian(GameObject& target);
    // Counts hits rather than damage, so a strong weapon wrecks a car no sooner than a weak one. A
    // taxi loses nothing, and a car that is already a wreck ignores hits until it has recovered.
    bool HitTrafficCar(GameObject& target);
    // Uses the weapon's full damage. The mission counter may drop only once per truck, so hits
    // that arrive after the truck has gone off must leave it alone. Destroying the truck adds no
    // police step.
    void HitVaccineTruck(GameObject& target, ExplosiveObject& truck);
    // The boss stays in the scene for a moment after the kill, and the remaining pellets of the
    // same shot can still strike it. Only the first of these hits may lower the vip counter.
    void HitBoss(GameObject& target, ExplosiveObject& boss);
    void HitAeroplane(GameObject& target, ExplosiveObject& plane);
    // Adds one to the player's spawndelayint, and for a pedestrian's death only while the police
    // flag is up. It has to run once per death, not once per hit.
    void PoliceStep();
    // ---- Readiness, reload, quick melee and pull-and-release ----
  public:
    static constexpr float kMeleePitchLimit = -70.0f;  // below this look pitch only downward melee swings
    static constexpr int kShotgunSlot = 4;             // its reload flag stays up a second longer

    // Starts a reload when one may start now (the walker asks while sprinting); true when it did.
    bool CheckForReload();
    // Plays the model's reload clip; the partner gun of a pair runs it with this weapon's reload.
    void reloadddd();
    // One step of the reload: a whole magazine, or one shell step (the next step starts itself).
    Routine Reload();

  private:
    // The state of the fire button is passed down by value from here to the reload, readiness and
    // pull steps, so they can all decide on one reading of the input instead of asking for it
    // again midway through a frame.
    void UpdateReadinessAndReload(bool fireHeld);
    void SuperviseReload(bool fireHeld);
    // The question is const and the action is not: this only reports, and InterruptReload() is
    // what changes the weapon. ReloadMayStart() and StartReload(), and MeleeMayBegin() and
    // BeginMelee(), are split in the same way, so a condition can be tested without side effects.
    bool ReloadInterrupted(bool fireHeld) const;
    void InterruptReload();
    void AutoReload();
    void UpdateReadiness(bool fireHeld);
    bool SprintPoseRefused(bool fireHeld) const;
    bool MovingForSprintPose() const;
    void RecoverFromSprintPose();
    void UpdateSprintClip();
    void UpdateHandlingInput(bool fireHeld);
    void ReadReloadButton(bool fireHeld);
    bool ReloadMayStart(bool fireHeld) const;
    void StartReload();
    void PullAndRelease(bool fireHeld);
    bool Drawing(bool fireHeld) const;
    void StartPull();
    void Release();
    void QuickMelee();
    bool MeleeMayBegin() const;
    void BeginMelee();
    void EndMelee();
    bool ReloadAborts() const;
    void StartReloadClips();
    void LoadShells();
    void PlayShellSound(bool lastShell);
    Routine ClearPlayerReloadFlag();
    void TakeFromReserve(int wanted);
    void ClearOtherSound();
    bool grenadeSlot() const;
    RoutineHandle rocketDelay_;
};
