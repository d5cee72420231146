/*
 * Moves the held weapon and drives the field of view and the bob from the player's state. Update
 * first smooths position and view towards the targets the previous frame left, then picks a
 * standing or moving pose, scales the bob, places the gun and tilts its parent, and last writes
 * new targets from the aim or hip pose. The steps hand values on through fields, so their order
 * matters: bobMove, sprintBob and jumpmove have to be set before AimPose or HipPose uses them.
 * Without a weapon behaviour, a walker and a gun, Update does nothing.
 */
#include "game/weapons/Ironsights.h"

#include <cmath>

#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HorizontalBob.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VerticalBob.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponPivot.h"

// The names stand in the order of the enumerators, so keep the two lists in step.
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

namespace {

constexpr float kMoveSnapAfterLook = 0.1f;  // seconds after a look turn while still: the pose jumps
// A smoothing time in seconds for SmoothDamp: a larger one makes the value lag further behind its
// target.
constexpr float kRecoilSmoothing = 0.25f;
constexpr float kRecoilWindow = 0.1f;
// Units a second. At 16 a shift of 0.1 is done in about 0.006 s, less than a frame at 60 frames a
// second, so the visible glide comes from SmoothPosition. The return while standing, at 0.25,
// takes 0.4 s.
constexpr float kSprintShiftRate = 16.0f;
constexpr float kSprintShiftReturn = 0.25f;
constexpr float kStandingTall = 0.85f;  // of the standing camera height
// A fall of 0.75 already ends the sprint pose, while the weapon's own drop waits for more than
// 1.25, so a small step down changes the pose without the jump offset.
constexpr float kFallForWalkPose = 0.75f;
constexpr float kFallForJumpMove = 1.25f;
constexpr float kJumpRiseTime = 0.175f;
// From 1.0 the vertical sprint bob grows by 0.25 a second, so it reaches 1.4 after about 1.6 s.
constexpr float kRunUpRate = 0.25f;
constexpr float kRunUpMax = 1.4f;
constexpr float kPivotReturn = 0.005f;
constexpr float kPivotTiltShare = 0.2f;
constexpr float kBobTargetRate = 0.5f;
constexpr float kBobAngleRate = 0.75f;
constexpr float kHipFovSmoothing = 0.18f;
constexpr float kHipDepthSmoothing = 0.1f;
constexpr float kHipHeightSmoothing = 0.18f;
constexpr float kSwitchHeightSmoothing = 0.2f;
constexpr float kAimDepthSmoothing = 0.15f;
// These end up as divisors in BobX and BobY, so a larger number means less bob: with the same
// weapon settings, 216 gives 96 / 216, about 0.44, of the swing at 96.
constexpr float kSprintBobStill = 96.0f;
constexpr float kSprintBobRun = 128.0f;
constexpr float kSprintBobWalk = 216.0f;
constexpr float kBobFrameScale = 100.0f;  // per-frame bob amounts are given for 100 frames a second
constexpr float kBobTermScale = 0.12f;
constexpr float kDepthBobScale = 0.003f;
constexpr float kAimSideDivisor = 1.5f;
constexpr float kStrafeShift = 0.1f;
constexpr float kLeanShift = 60.0f;
// Idle sway amplitudes: aiming, swimming, otherwise.
constexpr float kIdleSwayAim = 0.0005f;
constexpr float kIdleSwaySwim = 0.003f;
constexpr float kIdleSway = 0.0012f;
// Height and side dips of the hip pose.
constexpr float kLowStillDip = -0.005f;
constexpr float kLowSideShift = -0.0125f;
constexpr float kWalkDip = -0.008f;
constexpr float kLowWalkDip = -0.01f;
constexpr float kSprintInterruptedDip = -0.01f;
// The weapon's jump: up while rising, down while falling, a little down when aiming.
constexpr float kJumpRise = 0.015f;
constexpr float kJumpFall = -0.025f;
constexpr float kJumpAimed = -0.01f;
// Extra sway of the crawl bob: pistols, long weapons.
constexpr float kProneSwayPistolX = 1.5f;
constexpr float kProneSwayPistolY = 2.5f;
constexpr float kProneSwayRifleX = 3.5f;
constexpr float kProneSwayRifleY = 4.5f;
constexpr float kSprintRunSide = 2.0f;

// A divisor from the scene; zero would turn the bob into infinities.
float Divisor(float d) {
    return d != 0.0f ? d : 1.0f;
}

// Brings an angle into the range around zero: 350 degrees becomes -10, so a small tilt below zero
// isn't taken for nearly a full turn.
float SignedAngle(float degrees) {
    return Mathf::DeltaAngle(0.0f, degrees);
}

}  // namespace

void Ironsights::Start() {
    // Has to come first: it fills playerObj with this object when none was set, and the audio
    // source is added to that object.
    FindLinks();
    if (playerObj) {
        aSource = playerObj->AddComponent<AudioSource>();
        aSource->spatialBlend = 0.0f;
        aSource->playOnAwake = false;
    }
}

// Objects already set are kept. The order follows the dependencies: the walker supplies CameraObj,
// CameraObj supplies the look and bob components, and weaponObj is needed before the weapons and
// the pivot can be found in it. The look, bob and weapons links may stay null, and the methods
// that use them check for that.
void Ironsights::FindLinks() {
    if (!playerObj) playerObj = gameObject();
    FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
    FPSWalker = playerObj->GetComponent<FPSRigidBodyWalker>();
    InputComponent = playerObj->GetComponent<InputControl>();
    if (!CameraObj && FPSWalker) CameraObj = FPSWalker->CameraObj;
    if (CameraObj) {
        SmoothMouseLook = CameraObj->GetComponent<::SmoothMouseLook>();
        VerticalBob = CameraObj->GetComponent<::VerticalBob>();
        HorizontalBob = CameraObj->GetComponent<::HorizontalBob>();
    }
    if (!weaponObj)
        if (Camera* main = Camera::main())
            if (CameraControl* control = main->GetComponent<CameraControl>()) weaponObj = control->weaponObj;
    if (weaponObj) PlayerWeaponsComponent = weaponObj->GetComponent<PlayerWeapons>();
    if (FPSPlayerComponent) WeaponPivotComponent = FPSPlayerComponent->WeaponPivotComponent;
    FindPivotInWeapons();
}

// A weapon root made from a prefab carries its pivot inside, where the scene cannot point: take it from
// there when nothing was linked.
void Ironsights::FindPivotInWeapons() {
    if (WeaponPivotComponent || !weaponObj) return;
    WeaponPivotComponent = weaponObj->GetComponentInChildren<WeaponPivot>(true);
    if (!WeaponPivotComponent) return;
    if (!pivot) pivot = WeaponPivotComponent->gameObject();
    // The player gets the pivot found here as well when it has none, so both work with the same
    // one.
    if (FPSPlayerComponent && !FPSPlayerComponent->WeaponPivotComponent)
        FPSPlayerComponent->WeaponPivotComponent = WeaponPivotComponent;
}

bool Ironsights::zoomed() const {
    return FPSPlayerComponent && FPSPlayerComponent->zoomed;
}

void Ironsights::Update() {
    const float dt = Time::deltaTime();
    const float sdt = Time::smoothDeltaTime();
    // A paused or zero-length frame is skipped whole: the bob terms divide by sdt, and a zero
    // would put infinities into the position.
    if (Time::timeScale() <= 0.0f || dt <= 0.0f || sdt <= 0.0f) return;
    if (!WeaponBehaviorComponent || !FPSWalker || !gun) return;
    GunAnimationComponent = gunObj ? gunObj->GetComponent<Animation>() : nullptr;
    // Works on targets written later in the previous frame, so a change of pose begins to show one
    // frame after it is chosen.
    SmoothPosition(sdt);
    SmoothFieldOfView(sdt);
    RecoilPullBack();
    if (FPSWalker->moving)
        MovingPose(dt);
    else
        StandingPose(dt);
    BobScales();
    tempGunPos = Vector3(newPosX, newPosY, newPosZ + zPosRec);
    gun->SetLocalPosition(tempGunPos);
    TiltAroundPivot(sdt);
    JumpMove();
    // AimPoseWanted compares gunAnimTime, so the clip time has to be taken before it is called.
    gunAnimTime = SprintClipTime();
    if (AimPoseWanted())
        AimPose(dt, sdt);
    else
        HipPose(dt, sdt);
}

void Ironsights::SmoothPosition(float sdt) {
    const float lookMoved = SmoothMouseLook ? SmoothMouseLook->playerMovedTime : 0.0f;
    // Within 0.1 s of playerMovedTime a standing player's weapon is put straight on its targets;
    // otherwise it would trail visibly behind the view. While walking the smoothing goes on. The
    // damp velocities keep their values over such a jump.
    if (Time::time() - lookMoved > kMoveSnapAfterLook || FPSWalker->moving) {
        newPosX = Mathf::SmoothDamp(newPosX, nextPosX, dampVel.x, yDampSpeed, Mathf::Infinity, sdt);
        newPosY = Mathf::SmoothDamp(newPosY, nextPosY, dampVel.y, yDampSpeed, Mathf::Infinity, sdt);
        newPosZ = Mathf::SmoothDamp(newPosZ, nextPosZ, dampVel.z, zDampSpeed, Mathf::Infinity, sdt);
        zPosRec = Mathf::SmoothDamp(zPosRec, zPosRecNext, recZDamp, kRecoilSmoothing, Mathf::Infinity, sdt);
        return;
    }
    newPosX = nextPosX;
    newPosY = nextPosY;
    newPosZ = nextPosZ;
    zPosRec = zPosRecNext;
}

// The weapon camera takes the main camera's value before this frame's step, so it trails by a frame.
void Ironsights::SmoothFieldOfView(float sdt) {
    Camera* main = Camera::main();
    if (!main) return;
    // The step starts from the camera's actual value rather than from newFov, so a change made to
    // the camera elsewhere is blended from where it stands.
    newFov = Mathf::SmoothDamp(main->fieldOfView, nextFov, dampFOV, FovSmoothSpeed, Mathf::Infinity, sdt);
    if (WeapCameraObj)
        if (Camera* weaponCam = WeapCameraObj->GetComponent<Camera>())
            weaponCam->fieldOfView = main->fieldOfView - weaponCamFovDiff;
    main->fieldOfView = newFov;
}

// For 0.1 s after a shot the target is the kick, chosen by zoom; after that it is the pull-back
// times fireHoldMult, or zero. SmoothPosition eases zPosRec towards it, and Update adds that to
// the gun's depth on its own, so recoil never enters nextPosZ.
void Ironsights::RecoilPullBack() {
    const WeaponBehavior& w = *WeaponBehaviorComponent;
    if (Time::time() < w.shootStartTime + kRecoilWindow)
        zPosRecNext = zoomed() ? w.kickBackAmtZoom : w.kickBackAmtUnzoom;
    else
        zPosRecNext = w.pullBackAmt != 0.0f ? w.pullBackAmt * w.fireHoldMult : 0.0f;
}

void Ironsights::StandingPose(float dt) {
    const WeaponBehavior& w = *WeaponBehaviorComponent;
    const FPSRigidBodyWalker& walker = *FPSWalker;
    nextFov = defaultFov;
    horizontalGunPosAmt = w.weaponUnzoomXPosition;
    if (weaponSprintXPositionAmt > 0.0f) weaponSprintXPositionAmt -= kSprintShiftReturn * dt;
    sprintBob = kSprintBobStill;
    // The height test covers standing up as well: the crouch flag may be off while the camera is
    // still under 85 % of its standing height.
    const bool low = walker.crouched || walker.midPos < kStandingTall * walker.standingCamHeight;
    if (!reloading && !zoomed() && low) {
        bobMove = kLowStillDip;
        sideMove = kLowSideShift;
    } else {
        bobMove = sideMove = 0.0f;
    }
    float c = kIdleSway;
    float s = w.idleSwayAmt;
    // A nonzero meleeSwingDelay keeps a zoomed weapon on the hip or swimming sway.
    if (zoomed() && w.meleeSwingDelay == 0.0f) {
        c = kIdleSwayAim;
        s = w.zoomIdleSwayAmt;
    } else if (walker.swimming) {
        c = kIdleSwaySwim;
        s = w.swimIdleSwayAmt;
    }
    const float t = Time::time();
    // Two different speeds, with periods of about 5.0 s and 4.2 s, keep the weapon from swinging
    // along one straight line. With an amount of 1 at the hip the swing reaches 0.0012 units.
    idleX = std::sin(1.25f * t) * c * s;
    idleY = std::sin(1.5f * t) * c * s;
}

// The sprint pose needs a sprint or a crawl; walking keeps the walking pose and the normal view.
bool Ironsights::SprintPoseConsidered() const {
    const FPSRigidBodyWalker& w = *FPSWalker;
    // A standing sprint counts even during a reload, which is what lets SprintPose reach its
    // reload branch. A crawl, or a sprint not fully upright, counts when no reload runs.
    const bool standingSprint =
        w.sprintActive && !w.crouched && !w.cancelSprint && w.midPos >= w.standingCamHeight && w.proneRisen;
    const bool sprintOrCrawl = !reloading && (w.prone || w.sprintActive) && (w.proneRisen || !w.crouched);
    return standingSprint || sprintOrCrawl;
}

void Ironsights::MovingPose(float dt) {
    // Both pose positions add the idle sway, so a value left over from standing would hold the
    // weapon off centre while walking.
    idleX = idleY = 0.0f;
    const FPSRigidBodyWalker& w = *FPSWalker;
    // Zooming, jumping or a fall of 0.75 brings the walking pose even when a sprint is still
    // active.
    const bool dropped = w.fallingDistance >= kFallForWalkPose || zoomed() || w.jumping;
    if (SprintPoseConsidered() && !dropped)
        SprintPose(dt);
    else
        WalkingPose(dt);
}

void Ironsights::SprintPose(float dt) {
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const FPSRigidBodyWalker& w = *FPSWalker;
    sprintBob = kSprintBobRun;
    if (w.cancelSprint || (reloading && !w.sprintReload) || w.fallingDistance >= kFallForWalkPose ||
        w.jumping) {
        // An interrupted sprint loses the boosted swing and dips the weapon by 0.01. The early
        // return leaves the sideways shift where it was.
        gunRunSide = gunRunUp = 1.0f;
        bobMove = kSprintInterruptedDip;
        nextFov = defaultFov;
        if (!w.prone) switchMove = 0.0f;
        return;
    }
    // A crawl keeps the normal view. When sprinting is limited to forward, inputY has to be
    // nonzero for the wide view, by default 85 against 75.
    nextFov = !w.prone && (!w.forwardSprintOnly || w.inputY != 0.0f) ? sprintFov : defaultFov;
    if (!reloading) {
        // The shift has its own field so that it can be eased in and out; horizontalGunPosAmt is
        // rebuilt from it and doesn't accumulate.
        weaponSprintXPositionAmt =
            Mathf::MoveTowards(weaponSprintXPositionAmt, weapon.weaponSprintXPosition, kSprintShiftRate * dt);
        gunRunSide = kSprintRunSide;
        horizontalGunPosAmt = weapon.weaponUnzoomXPosition + weaponSprintXPositionAmt;
        // The test comes before the step, so the value can end above 1.4 by less than one step,
        // which is 0.005 at a frame of 0.02 s.
        if (gunRunUp < kRunUpMax) gunRunUp += kRunUpRate * dt;
        sideMove = 0.0f;
        bobMove = gunup + weapon.weaponSprintYPosition;
        return;
    }
    // Reached when a reload is allowed during the sprint: the sprint shift is taken back and the
    // bob is the walking one, while the view chosen above stays.
    gunRunSide = gunRunUp = 1.0f;
    sprintBob = kSprintBobWalk;
    bobMove = sideMove = 0.0f;
    weaponSprintXPositionAmt = Mathf::MoveTowards(weaponSprintXPositionAmt, 0.0f, kSprintShiftRate * dt);
    horizontalGunPosAmt = weapon.weaponUnzoomXPosition + weaponSprintXPositionAmt;
}

void Ironsights::WalkingPose(float dt) {
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const FPSRigidBodyWalker& w = *FPSWalker;
    gunRunSide = gunRunUp = 1.0f;
    weaponSprintXPositionAmt = Mathf::MoveTowards(weaponSprintXPositionAmt, 0.0f, kSprintShiftRate * dt);
    nextFov = defaultFov;
    horizontalGunPosAmt = weapon.weaponUnzoomXPosition + weaponSprintXPositionAmt;
    if (reloading) {
        sprintBob = kSprintBobWalk;
        bobMove = sideMove = 0.0f;
    } else if (zoomed() && weapon.meleeSwingDelay == 0.0f) {
        // sideMove is left as it was; the plain aim position in AimPose doesn't add it.
        bobMove = 0.0f;
        sprintBob = kSprintBobStill;
    } else {
        sprintBob = kSprintBobWalk;
        const bool tall = !w.crouched && w.midPos >= kStandingTall * w.standingCamHeight;
        bobMove = tall ? kWalkDip : kLowWalkDip;
        sideMove = tall ? 0.0f : kLowSideShift;
    }
}

// Turns the pose's sprintBob into the divisors for BobX and BobY. A sprintBob of 128 with a weapon
// amount of 2 gives 64, and with an amount of 4 gives 32, so twice the swing; an amount of 0
// counts as 1. It has to run after the pose method, which sets sprintBob, and before the aim or
// hip pose.
void Ironsights::BobScales() {
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const FPSRigidBodyWalker& w = *FPSWalker;
    bobDir = HorizontalBob && HorizontalBob->waveslice != 0.0f ? 1.0f : -1.0f;
    const float x = w.canRun ? weapon.sprintBobAmountX : weapon.walkBobAmountX;
    const float y = w.canRun ? weapon.sprintBobAmountY : weapon.walkBobAmountY;
    sprintBobAmtX = sprintBob / Divisor(x);
    sprintBobAmtY = sprintBob / Divisor(y);
    // The prone flag alone isn't enough: the camera must be down to crouching height, so the extra
    // crawl sway doesn't start while the player is still going down.
    if (w.allowProne && w.prone && w.moving && w.midPos <= w.crouchingCamHeight) {
        const bool pistol = weapon.PistolSprintAnim;
        proneSwayX = pistol ? kProneSwayPistolX : kProneSwayRifleX;
        proneSwayY = pistol ? kProneSwayPistolY : kProneSwayRifleY;
    } else {
        proneSwayX = proneSwayY = 1.0f;
    }
}

void Ironsights::TiltAroundPivot(float sdt) {
    Transform* parent = gun->parent();
    if (!parent) return;
    // A parent pitched to 350 degrees reads as -10, so the neutral amount is 10 and the target
    // turn is 0.2 * 10 = 2 degrees, before the mouse part is taken off.
    rotateAmtNeutral = -SignedAngle(parent->localEulerAngles().x);
    // Turning around a point outside the parent also shifts it, so its local position is drawn
    // back to zero by 0.005 units a second.
    parent->SetLocalPosition(
        Vector3::MoveTowards(parent->localPosition(), Vector3::zero, kPivotReturn * sdt));
    const WeaponPivot* dz = WeaponPivotComponent.get();
    const bool dzZooming = dz && dz->deadzoneZooming;
    pivotBobAmt = zoomed() && !dzZooming ? 0.0f : WeaponBehaviorComponent->pivotBob;
    const float mouseOffset = dz ? dz->mouseOffsetTarg.x : 0.0f;
    // The smoothing time is the frame time itself, so pivotAmt follows its target closely.
    // DampAngle takes the short way round when angles wrap.
    pivotAmt =
        Mathf::SmoothDampAngle(pivotAmt, kPivotTiltShare * rotateAmtNeutral - mouseOffset * pivotBobAmt,
                               dampVel2, sdt, Mathf::Infinity, sdt);
    const Vector3 around = pivot ? pivot->transform()->position() : parent->position();
    parent->RotateAround(around, parent->right(), pivotAmt);
}

// For 0.175 s after airTime the weapon goes up by 0.015, then down to -0.025; zoomed it keeps a
// steady -0.01. A fall without a jump counts too once it passes 1.25.
void Ironsights::JumpMove() {
    const FPSRigidBodyWalker& w = *FPSWalker;
    if (!(w.jumping || w.fallingDistance > kFallForJumpMove)) {
        jumpmove = 0.0f;
        return;
    }
    if (zoomed())
        jumpmove = kJumpAimed;
    else
        jumpmove = Time::time() - w.airTime < kJumpRiseTime ? kJumpRise : kJumpFall;
}

// Gives 0 when there is no animation or no such clip. That is below kGunLoweredClipTime, so a
// weapon without a sprint clip can still be aimed.
float Ironsights::SprintClipTime() const {
    Animation* anim = GunAnimationComponent.get();
    if (!anim) return 0.0f;
    const bool pistol = WeaponBehaviorComponent->PistolSprintAnim && FPSWalker->canRun;
    const AnimationState* clip = anim->GetState(pistol ? "PistolSprinting" : "RifleSprinting");
    return clip ? clip->normalizedTime() : 0.0f;
}

// Zooming alone isn't enough. With switchTime 10 and readyTime 0.5 the aim pose waits until after
// 10.5; slot 0, a reload and a sprint clip at 0.35 or later also keep the hip pose. A missing
// player gives false as well, which is why AimPose can use FPSPlayerComponent without a check.
bool Ironsights::AimPoseWanted() const {
    const WeaponBehavior& w = *WeaponBehaviorComponent;
    const FPSPlayer* hub = FPSPlayerComponent.get();
    if (!hub) return false;
    const float now = Time::time();
    const bool backstab = hub->canBackstab;
    // A possible backstab takes the aim pose without zooming, as long as the weapon isn't
    // shooting. Hit points of 1 or less rule out both.
    if (!(hub->zoomed || (backstab && !w.shooting)) || hub->hitPoints <= 1.0f) return false;
    const PlayerWeapons* pw = PlayerWeaponsComponent.get();
    const float switchTime = pw ? pw->switchTime : 0.0f;
    const int slot = pw ? pw->currentWeapon : 0;
    if (switchTime + w.readyTime >= now || reloading || gunAnimTime >= kGunLoweredClipTime || slot == 0)
        return false;
    // A weapon that blocks leaves the block position during its attack, for fireRate seconds from
    // shootStartTime, unless it can shoot from the block. A possible backstab skips this test.
    if (!backstab && w.zoomIsBlock && !(w.shootFromBlock || w.shootStartTime + w.fireRate < now))
        return false;
    return w.reloadLastStartTime + w.reloadLastTime < now;
}

// The callers pass j as 0.12 / sdt, which balances the factor sdt * 100 that OutputBob puts on the
// amounts: 12 * 1 at 0.01 s and 6 * 2 at 0.02 s both make 12.
float Ironsights::BobX(float j) const {
    const float change = HorizontalBob ? HorizontalBob->translateChange : 0.0f;
    return bobDir * gunRunSide * j * (change / Divisor(sprintBobAmtX));
}

float Ironsights::BobY(float j) const {
    const float change = VerticalBob ? VerticalBob->translateChange : 0.0f;
    return bobDir * gunRunUp * j * (change / Divisor(sprintBobAmtY));
}

void Ironsights::AimPose(float dt, float sdt) {
    const WeaponBehavior& w = *WeaponBehaviorComponent;
    const float j = kBobTermScale / sdt;
    const bool backstab = FPSPlayerComponent->canBackstab;
    const float inputX = FPSWalker->inputX;
    // With dzAiming the weapon stays at the hip position and the view goes to zoomFOVDz instead of
    // zoomFOV; the sights sound isn't played then.
    if (!dzAiming) {
        strafeSideAmt =
            Mathf::MoveTowards(strafeSideAmt, reloading ? 0.0f : w.strafeSideZoom, kSprintShiftRate * dt);
        const float wx = backstab ? w.weaponBackstabXPosition : w.weaponZoomXPosition;
        const float wy = backstab ? w.weaponBackstabYPosition : w.weaponZoomYPosition;
        const float wz = backstab ? w.weaponBackstabZPosition : w.weaponZoomZPosition;
        // The divisor 1.5 cuts the sway while aiming: a side of 0.03 moves the weapon by 0.02.
        nextPosX = gunPosSide + idleX + wx + side / kAimSideDivisor + inputX * kStrafeShift * strafeSideAmt +
                   BobX(j);
        nextPosY = idleY + wy + raise / kAimSideDivisor + bobMove + switchMove + climbMove + jumpAmt +
                   jumpmove + gunPosUp + BobY(j);
        nextPosZ = wz + gunPosBack;
        nextFov = w.zoomFOV;
        if (zoomSfxState) PlaySightsSound(true);
    } else {
        strafeSideAmt =
            Mathf::MoveTowards(strafeSideAmt, reloading ? 0.0f : w.strafeSideUnzoom, kSprintShiftRate * dt);
        HipPosition(j, false);
        nextFov = w.zoomFOVDz;
    }
    FovSmoothSpeed = kAimFovSmoothing;
    yDampSpeed = kAimFovSmoothing;
    zDampSpeed = kAimDepthSmoothing;
    // A possible backstab leaves zoomSpeed, the mouse sensitivity and the bob speeds as they were
    // last set; the current bob amounts are still sent below.
    if (!backstab) {
        FPSWalker->zoomSpeed = true;
        if (!w.zoomIsBlock && SmoothMouseLook)
            SmoothMouseLook->sensitivityAmt = SmoothMouseLook->sensitivity * w.zoomSensitivity;
        FollowBob(ZoomHorizontalBobAmount, ZoomVerticalBobAmount, ZoomBobPitchAmount, ZoomBobRollAmount,
                  ZoomBobYawAmount, sdt);
        SetBobSpeeds(ZoomBobSpeed, true);
    }
    OutputBob(sdt, HBamt, GBamt);
}

// The hip position; `walkBobOnDepth` adds the walk's push and pull on the depth.
void Ironsights::HipPosition(float j, bool walkBobOnDepth) {
    const WeaponBehavior& w = *WeaponBehaviorComponent;
    const FPSRigidBodyWalker& walker = *FPSWalker;
    nextPosX = side + idleX + gunPosSide + sideMove + horizontalGunPosAmt + walker.leanAmt / kLeanShift +
               walker.inputX * kStrafeShift * strafeSideAmt + BobX(j) * proneSwayX;
    nextPosY = raise + idleY + bobMove + climbMove + switchMove + jumpAmt + jumpmove + gunPosUp +
               w.weaponUnzoomYPosition + BobY(j) * proneSwayY;
    nextPosZ = w.weaponUnzoomZPosition + gunPosBack;
    // The push and pull on the depth is left out for a crawl, and for dzAiming, which passes
    // false.
    if (walkBobOnDepth && !walker.prone) {
        const float change = HorizontalBob ? HorizontalBob->translateChange : 0.0f;
        nextPosZ += j * change * bobDir * kDepthBobScale * w.zBobWalk;
    }
}

void Ironsights::HipPose(float dt, float sdt) {
    const WeaponBehavior& w = *WeaponBehaviorComponent;
    const float j = kBobTermScale / sdt;
    const bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;
    FovSmoothSpeed = kHipFovSmoothing;
    zDampSpeed = kHipDepthSmoothing;
    yDampSpeed = switching ? kSwitchHeightSmoothing : kHipHeightSmoothing;
    // Sets the three targets first, as SprintBob may then replace the depth with its own.
    // strafeSideAmt is stepped afterwards, so the position uses the previous frame's amount.
    HipPosition(j, true);
    FPSWalker->zoomSpeed = false;
    if (!zoomSfxState) PlaySightsSound(false);
    if (SmoothMouseLook) SmoothMouseLook->sensitivityAmt = SmoothMouseLook->sensitivity;
    if (SprintBobWanted()) {
        strafeSideAmt =
            Mathf::MoveTowards(strafeSideAmt, reloading ? 0.0f : w.strafeSideSprint, kSprintShiftRate * dt);
        SprintBob(sdt, j);
        return;
    }
    strafeSideAmt =
        Mathf::MoveTowards(strafeSideAmt, reloading ? 0.0f : w.strafeSideUnzoom, kSprintShiftRate * dt);
    StateBob(sdt);
}

// The flag flips when a sound is asked for, even without a clip, so holding a pose doesn't repeat
// it. A weapon with a swing delay, or unarmed, returns first and leaves the flag alone.
void Ironsights::PlaySightsSound(bool up) {
    const WeaponBehavior& w = *WeaponBehaviorComponent;
    if (w.meleeSwingDelay != 0.0f || w.unarmed) return;
    AudioClip* clip = (up ? sightsUpSnd : sightsDownSnd).get();
    if (aSource && clip) {
        // The pitch follows the time scale, so in slow motion the sound is slowed too.
        aSource->pitch = Time::timeScale();
        aSource->PlayOneShot(clip, 1.0f);
    }
    zoomSfxState = !up;
}

bool Ironsights::SprintBobWanted() const {
    const FPSRigidBodyWalker& w = *FPSWalker;
    // With forward-only sprinting, strafing wins over a weak forward input: inputX 1 with inputY
    // 0.7 rules the sprint bob out, with 0.8 it doesn't.
    const bool sideways = w.forwardSprintOnly && w.inputX != 0.0f && std::fabs(w.inputY) < 0.75f;
    const bool running = w.inputY != 0.0f || (!w.forwardSprintOnly && w.moving);
    const bool fireHeld = InputComponent && InputComponent->fireHold;
    return w.sprintActive && !sideways && running && !w.cancelSprint && !w.crouched && !w.prone &&
           w.midPos >= w.standingCamHeight && !zoomed() && !fireHeld;
}

void Ironsights::SprintBob(float sdt, float j) {
    const FPSRigidBodyWalker& w = *FPSWalker;
    if (w.grounded) {
        FollowBob(SprintHorizontalBobAmount, SprintVerticalBobAmount, SprintBobPitchAmount,
                  SprintBobRollAmount, SprintBobYawAmount, sdt);
    } else {
        // In the air the amounts fade faster than they change on the ground, by 1 against 0.5 a
        // second: 0.135 is gone in 0.135 s.
        HBamt = Mathf::MoveTowards(HBamt, 0.0f, sdt);
        GBamt = Mathf::MoveTowards(GBamt, 0.0f, sdt);
        HRamt = Mathf::MoveTowards(HRamt, 0.0f, 2.0f * sdt);
        HYamt = Mathf::MoveTowards(HYamt, 0.0f, 2.0f * sdt);
        HPamt = Mathf::MoveTowards(HPamt, 0.0f, 2.0f * sdt);
    }
    SetBobSpeeds(SprintBobSpeed, false);
    // GBamt follows the horizontal amount here, so the vertical output has to be HBamt. StateBob
    // passes the two the other way round; swapping either call would exchange the axes.
    OutputBob(sdt, HBamt, GBamt);
    if (!reloading) {
        const float change = HorizontalBob ? HorizontalBob->translateChange : 0.0f;
        // Replaces the depth that HipPosition wrote; during a reload that one stays.
        nextPosZ = gunPosBack + WeaponBehaviorComponent->weaponSprintZPosition +
                   j * change * bobDir * kDepthBobScale * WeaponBehaviorComponent->zBobSprint;
    }
}

// The aim and sprint states give GBamt the horizontal amount, the walking states the vertical one, so a
// change between them blends from one amount into the other.
void Ironsights::FollowBob(float toG, float toH, float pitch, float roll, float yaw, float sdt) {
    // The amounts creep towards the new state instead of jumping: from walking to sprinting HBamt
    // goes from 0.05 to 0.16 at 0.5 a second, which takes 0.22 s.
    GBamt = Mathf::MoveTowards(GBamt, toG, kBobTargetRate * sdt);
    HBamt = Mathf::MoveTowards(HBamt, toH, kBobTargetRate * sdt);
    HPamt = Mathf::MoveTowards(HPamt, pitch, kBobAngleRate * sdt);
    HRamt = Mathf::MoveTowards(HRamt, roll, kBobAngleRate * sdt);
    HYamt = Mathf::MoveTowards(HYamt, yaw, kBobAngleRate * sdt);
}

// In water the walking and aiming bobs run at half speed.
void Ironsights::SetBobSpeeds(float speed, bool slowerInWater) {
    const bool swimming = slowerInWater && FPSWalker->swimming;
    const float vertical = swimming ? speed * 0.5f : speed;
    if (VerticalBob) VerticalBob->bobbingSpeed = vertical;
    // The sideways bob runs at half the vertical speed: WalkBobSpeed 12 gives 12 and 6, and in
    // water 6 and 3.
    if (HorizontalBob) HorizontalBob->bobbingSpeed = vertical * 0.5f;
}

void Ironsights::OutputBob(float sdt, float verticalAmt, float horizontalAmt) {
    // At 100 frames a second k is 1, at 50 it is 2, so fewer frames carry larger amounts.
    const float k = sdt * kBobFrameScale;
    if (VerticalBob) {
        VerticalBob->bobbingAmount = k * verticalAmt;
        VerticalBob->rollingAmount = k * HRamt;
        VerticalBob->yawingAmount = k * HYamt;
        VerticalBob->pitchingAmount = k * HPamt;
    }
    if (HorizontalBob) HorizontalBob->bobbingAmount = k * horizontalAmt;
}

// A player who is rising, neither crouched nor prone nor yet at full height, matches no branch:
// the last amounts and speeds stay, and the amounts are still scaled by this frame's time.
// Crouching is tested before prone, so it wins when both flags are set.
void Ironsights::StateBob(float sdt) {
    const FPSRigidBodyWalker& w = *FPSWalker;
    if (!w.grounded) {
        HBamt = Mathf::MoveTowards(HBamt, 0.0f, sdt);
        GBamt = Mathf::MoveTowards(GBamt, 0.0f, sdt);
        HRamt = Mathf::MoveTowards(HRamt, 0.0f, 2.0f * sdt);
        HYamt = Mathf::MoveTowards(HYamt, 0.0f, 2.0f * sdt);
        HPamt = Mathf::MoveTowards(HPamt, 0.0f, 2.0f * sdt);
    } else if (w.crouched) {
        FollowBob(CrouchVerticalBobAmount, CrouchHorizontalBobAmount, CrouchBobPitchAmount,
                  CrouchBobRollAmount, CrouchBobYawAmount, sdt);
        SetBobSpeeds(CrouchBobSpeed, false);
    } else if (w.prone) {
        FollowBob(ProneVerticalBobAmount, ProneHorizontalBobAmount, ProneBobPitchAmount, ProneBobRollAmount,
                  ProneBobYawAmount, sdt);
        SetBobSpeeds(ProneBobSpeed, false);
    } else if (w.midPos >= w.standingCamHeight) {
        const float roll = w.swimming ? 2.0f * WalkBobRollAmount : WalkBobRollAmount;
        FollowBob(WalkVerticalBobAmount, WalkHorizontalBobAmount, WalkBobPitchAmount, roll, WalkBobYawAmount,
                  sdt);
        SetBobSpeeds(WalkBobSpeed, true);
    }
    OutputBob(sdt, GBamt, HBamt);
}
