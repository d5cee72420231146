/*
 * Keeps the player's model under the player and chooses its clips, in first or third person.
 * Update makes sure the links exist, then runs one view, whose Enter method sets up the meshes
 * once after each switch. The views place the model first and pick clips afterwards through
 * OnTheGround, so the offsets eased there (modelUpAmt, modelForwardAmt, rotAngleAmt,
 * modelPitchAmt) show up on the next frame. Clips go to two Animation components, kept in step
 * while walking; reload, weapon change and death play only on the shadow one.
 */
#include "game/player/VisibleBody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/GunSway.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(VisibleBody, Behaviour) {
    FIELDS(playerObj, playerTransform, weaponObj, InputComponent, walkerComponent, FPSPlayerComponent,
           GunSwayComponent, SmoothMouseLookComponent, CameraControlComponent, objectWithAnims,
           AnimationComponent, AnimationComponentShadow, myTransform, modelStandScale, modelCrouchScale,
           modelScaleAmt, tpMeshScale, myScale, modelPitch, modelPitchRun, modelPitchAmt, modelForward,
           modelForwardCrouch, modelForwardSwimming, modelForwardAmt, modelRightAmt, modelRightMod, idleRight,
           crouchRight, modelUpFP, modelUp, modelUpCrouchFP, modelUpCrouch, modelUpRun, modelUpAmt,
           verticalPos, tempPosX, tempPosZ, walkAnimSpeed, crouchWalkAnimSpeed, sprintAnimSpeed, speedMax,
           speedAmt, strafeAngle, rotAngleAmt, jumpAngle, crouchAngle, idleAngle, smoothedTurnAmt,
           tempBodyAngles, tempBodyPosition, tempSmoothedPos, dampvel, slerpSpeed, slerpSpeedAmt,
           camModeSwitchedTime, smoothTime, speedUpTime, shadowSkinnedMesh, fpSkinnedMesh, weaponMesh,
           accMesh, tpMeshPos, fpShadowMeshPos, muzzleflashthird, meshState1, meshState2);
}

namespace {

constexpr float kDeadZone = 0.1f;       // input below this counts as none
constexpr float kTurnThreshold = 0.4f;  // smoothed turn rate that makes the body shuffle
constexpr float kOffsetRate = 7.0f;
constexpr float kTurnSmoothing = 10.0f;
constexpr float kBodyTurnRate = 220.0f;  // degrees per second of the body angle
constexpr float kStandUpRate = 2.0f;
constexpr float kCrouchUpRate = 1.5f;
constexpr float kScaleRate = 5.0f;
constexpr float kIdlePitchRate = 0.4f;
constexpr float kAimingSpeed = 0.67f;
constexpr float kOutOfView = -1.75f;  // lying or dead, the first-person body slides back out of sight
constexpr float kFastSlerp = 64.0f;
constexpr float kCrouchShuffleSpeed = 0.7f;
constexpr int kTripleSpeedReloadSlot = 4;
constexpr float kTripleReload = 3.0f;
constexpr float kDeadSpeed = 0.5f;
constexpr float kDeadFade = 1.0f;
constexpr float kOverrideFade = 0.2f;

// Moves by a constant step and stops at the target; callers pass the step for one frame, not a
// rate per second.
float Toward(float x, float target, float rate) {
    return Mathf::MoveTowards(x, target, rate);
}
// Covers a fraction of what is left, so it slows near the target: kOffsetRate 7 at 1/60 s takes
// about 12 percent each frame.
float Ease(float x, float target, float t) {
    return Mathf::Lerp(x, target, t);
}
float Sign(float v) {
    return v < 0.0f ? -1.0f : 1.0f;
}

}  // namespace

// Returns at once when the camera control and the player are known; a false result means one is
// still absent, and Update tries again on its next call.
bool VisibleBody::FindLinks() {
    if (CameraControlComponent && playerObj) return true;
    GameObject* cam = GameObject::Find("Main Camera");
    if (!cam) cam = Camera::main() ? Camera::main()->gameObject() : nullptr;
    if (cam && !CameraControlComponent) CameraControlComponent = cam->GetComponent<CameraControl>();
    CameraControl* control = CameraControlComponent.get();
    if (!control) return false;
    if (!playerObj) playerObj = control->playerObj;
    if (!weaponObj) weaponObj = control->weaponObj;
    if (!playerObj) return false;
    // From here on the links are read once, since later calls return at the top while both
    // references hold.
    playerTransform = playerObj->transform();
    InputComponent = playerObj->GetComponent<InputControl>();
    walkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
    FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
    if (weaponObj) GunSwayComponent = weaponObj->GetComponent<GunSway>();
    SmoothMouseLookComponent = control->MouseLookComponent;
    if (!SmoothMouseLookComponent) SmoothMouseLookComponent = cam->GetComponentInParent<SmoothMouseLook>();
    return true;
}

void VisibleBody::Start() {
    FindLinks();
    if (objectWithAnims && !AnimationComponent)
        AnimationComponent = objectWithAnims->GetComponent<Animation>();
    for (Animation* a : {AnimationComponent.get(), AnimationComponentShadow.get()})
        if (a) a->wrapMode = WrapMode::Loop;
    myTransform = transform();
    if (playerTransform) {
        const Vector3 p = playerTransform->position();
        verticalPos = p.y - modelUpAmt;
        tempPosX = p.x;
        tempPosZ = p.z;
    }
    // With both flags false, the first Update runs the Enter method of whichever view is active.
    meshState1 = meshState2 = false;
    if (fpSkinnedMesh) fpSkinnedMesh->gameObject()->SetActive(true);
    for (int i = 0; i < 2 && i < transform()->childCount(); ++i)
        transform()->GetChild(i)->gameObject()->SetActive(false);
}

bool VisibleBody::InTheAir() const {
    const FPSRigidBodyWalker& w = *walkerComponent;
    // Swimming and holding breath count as airborne, so the walking clips are left out even with
    // ground underfoot.
    return !w.grounded || w.holdingBreath || w.swimming;
}

bool VisibleBody::Dead() const {
    return FPSPlayerComponent && FPSPlayerComponent->hitPoints <= 0.0f;
}

void VisibleBody::Update() {
    const float sdt = Time::smoothDeltaTime();
    const float ts = Time::timeScale();
    if (ts <= 0.0f || sdt <= 0.0f) return;
    // The view methods use these links without testing them, so they must not be reached before
    // this check passes.
    if (!FindLinks() || !walkerComponent || !InputComponent || !playerTransform) return;
    if (CameraControlComponent->thirdPersonActive)
        ThirdPerson(sdt, ts);
    else
        FirstPerson(sdt, ts);
}

// ---- views ----

void VisibleBody::SetModelShadows(Renderer* mesh, ShadowCastingMode mode) {
    if (!mesh) return;
    mesh->shadowCastingMode = mode;
    // The model is built of rigid parts: every part casts as its model does.
    for (Renderer* part : mesh->GetComponentsInChildren<Renderer>(true)) part->shadowCastingMode = mode;
}

// The full model stays in use but only casts its shadow, while the separate first-person mesh is
// drawn.
void VisibleBody::EnterFirstPerson() {
    SetModelShadows(shadowSkinnedMesh.get(), ShadowCastingMode::ShadowsOnly);
    SetModelShadows(weaponMesh.get(), ShadowCastingMode::ShadowsOnly);
    if (fpSkinnedMesh) fpSkinnedMesh->SetEnabled(true);
    if (accMesh) accMesh->SetActive(false);
    if (shadowSkinnedMesh)
        if (Transform* parent = shadowSkinnedMesh->transform()->parent()) {
            parent->SetLocalScale(Vector3::one);
            parent->SetLocalPosition(fpShadowMeshPos);
        }
    const Vector3 p = playerTransform->position();
    verticalPos = p.y - modelUpAmt;
    tempPosX = p.x;
    tempPosZ = p.z;
    // Exactly one flag is set after either Enter method, so the setup runs once per switch.
    meshState1 = true;
    meshState2 = false;
}

void VisibleBody::EnterThirdPerson() {
    SetModelShadows(shadowSkinnedMesh.get(), ShadowCastingMode::On);
    if (shadowSkinnedMesh)
        if (Transform* parent = shadowSkinnedMesh->transform()->parent()) {
            parent->SetLocalPosition(tpMeshPos);
            parent->SetLocalScale(Vector3(tpMeshScale, tpMeshScale, tpMeshScale));
        }
    SetModelShadows(weaponMesh.get(), ShadowCastingMode::On);
    if (fpSkinnedMesh) fpSkinnedMesh->SetEnabled(false);
    if (accMesh) accMesh->SetActive(true);
    // Placed directly, so the smoothing starts at the player and the body doesn't slide in from
    // its last position.
    tempBodyPosition = playerTransform->position() - Vector3::up * modelUpAmt;
    meshState1 = false;
    meshState2 = true;
}

void VisibleBody::FollowPlayer() {
    // A larger modelUpAmt lowers the model: a player at height 2.0 with modelUpAmt 0.9 gives a
    // target of 1.1.
    const Vector3 target = playerTransform->position() - Vector3::up * modelUpAmt;
    tempBodyPosition =
        Vector3::SmoothDamp(tempBodyPosition, target, dampvel, CameraControlComponent->lerpSpeedAmt);
}

void VisibleBody::FirstPerson(float sdt, float ts) {
    if (!meshState1) EnterFirstPerson();
    FollowPlayer();
    // The offsets are added after the smoothing, so they turn with the player at once instead of
    // lagging behind.
    myTransform->SetPosition(tempBodyPosition + playerTransform->forward() * modelForwardAmt +
                             playerTransform->right() * modelRightMod);
    myTransform->SetRotation(
        Quaternion::Euler(modelPitchAmt, playerTransform->eulerAngles().y + rotAngleAmt, 0.0f));
    const FPSRigidBodyWalker& w = *walkerComponent;
    // At 5 units a second, going from scale 1.0 to 0.8 takes 0.04 s.
    modelScaleAmt = Toward(modelScaleAmt, w.crouched ? modelCrouchScale : modelStandScale, kScaleRate * sdt);
    myTransform->SetLocalScale(Vector3(modelScaleAmt, modelScaleAmt, modelScaleAmt));
    // Returns before any clip is chosen, so the last one goes on while the body slides back.
    if (w.prone || Dead()) {
        modelForwardAmt = Ease(modelForwardAmt, kOutOfView, sdt * kOffsetRate);
        return;
    }
    if (InTheAir()) {
        // Water shares the jump clip but has its own forward offset.
        const bool inWater = w.holdingBreath || w.swimming;
        Airborne(sdt, inWater ? modelForwardSwimming : modelForward, modelUpFP);
        PlayBoth("jump", 0.2f, 0.3f);
        return;
    }
    // The clip tree is shared by both views; what differs between them travels in this View.
    const View fp{false, modelUpFP, modelUpCrouchFP, 2.0f, kIdlePitchRate * ts, 2.0f * ts, modelPitchRun};
    OnTheGround(fp, sdt, ts);
}

void VisibleBody::ThirdPerson(float sdt, float ts) {
    if (!meshState2) EnterThirdPerson();
    FollowPlayer();
    myTransform->SetPosition(tempBodyPosition);
    // Yaw alone, so the body stays upright even if the player's transform pitches.
    tempBodyAngles = Vector3(0.0f, playerTransform->eulerAngles().y + rotAngleAmt, 0.0f);
    // For smoothTime after a camera switch the body turns at slerpSpeed, then the rate climbs by
    // speedUpTime per second toward 64. At 1/60 s that reaches a factor above 1, which Slerp caps,
    // so the body then faces its goal at once.
    if (Time::time() < camModeSwitchedTime + smoothTime)
        slerpSpeedAmt = slerpSpeed;
    else
        slerpSpeedAmt = Toward(slerpSpeedAmt, kFastSlerp, speedUpTime * sdt);
    myTransform->SetRotation(
        Quaternion::Slerp(myTransform->rotation(), Quaternion::Euler(tempBodyAngles), sdt * slerpSpeedAmt));
    myTransform->SetLocalScale(Vector3(modelStandScale, modelStandScale, modelStandScale));
    const FPSPlayer* p = FPSPlayerComponent.get();
    // Reload and weapon change play on the same shadow Animation as the clip tree, so the tree has
    // to stay silent meanwhile or its cross-fades would compete with theirs.
    const bool busy = p && (p->reload || p->changeweapon);
    if (!walkerComponent->prone && !Dead() && !busy) {
        if (InTheAir()) {
            // Only the offsets move here; no jump clip is started in third person.
            Airborne(sdt, modelForward, modelUp);
        } else {
            const View tp{true, modelUp, modelUpCrouch, 4.0f, 2.0f * ts, 6.0f * ts, modelPitch};
            OnTheGround(tp, sdt, ts);
        }
    }
    // Comes last so that an override's cross-fade follows whatever the tree started this frame.
    ThirdPersonOverrides();
}

void VisibleBody::ThirdPersonOverrides() {
    const FPSPlayer* p = FPSPlayerComponent.get();
    if (!p) return;
    // The order sets the priority: a later cross-fade replaces the one before, so death wins over
    // a weapon change and that over a reload.
    if (p->reload && !p->diebool) {
        PlayerWeapons* weapons = weaponObj ? weaponObj->GetComponent<PlayerWeapons>() : nullptr;
        const bool stillInput =
            std::fabs(walkerComponent->inputY) <= kDeadZone && std::fabs(InputComponent->moveX) <= kDeadZone;
        // This slot reloads at three times the speed and uses the standing clip even while
        // walking.
        if (weapons && weapons->currentWeapon == kTripleSpeedReloadSlot)
            PlayFull("reload", kOverrideFade, kTripleReload);
        else
            PlayFull(stillInput ? "reload" : "reloadwalk", kOverrideFade, 1.0f);
    }
    if (p->changeweapon && !p->diebool) PlayFull("changeweapon", kOverrideFade, 1.0f);
    if (Dead() || p->diebool) PlayFull("dead", kDeadFade, kDeadSpeed);
}

// ---- the clip tree ----

void VisibleBody::Airborne(float sdt, float forward, float up) {
    // At 220 degrees a second the body turns about 3.7 degrees in a frame of 1/60 s.
    rotAngleAmt = Toward(rotAngleAmt, jumpAngle, kBodyTurnRate * sdt);
    modelRightMod = Ease(modelRightMod, 0.0f, sdt * kOffsetRate);
    modelForwardAmt = Ease(modelForwardAmt, forward, sdt * kOffsetRate);
    modelUpAmt = Toward(modelUpAmt, up, kStandUpRate * sdt);
}

// Picks one branch by priority: forward or backward movement first, then sideways input, then
// turning on the spot.
void VisibleBody::OnTheGround(const View& view, float sdt, float ts) {
    const FPSRigidBodyWalker& w = *walkerComponent;
    if (w.proneRisen || w.crouchRisen)
        modelForwardAmt =
            Ease(modelForwardAmt, w.crouched ? modelForwardCrouch : modelForward, sdt * kOffsetRate);
    speedAmt = FPSPlayerComponent && FPSPlayerComponent->zoomed ? kAimingSpeed : 1.0f;
    // The stronger axis counts: input 0.5 while zoomed gives 0.5 * 0.67 = 0.335, which slows the
    // clips to match.
    speedMax = std::max(std::fabs(w.inputY), std::fabs(w.inputX)) * speedAmt;
    if (std::fabs(w.inputY) > kDeadZone) {
        MoveForwardOrBack(view, sdt, ts);
        return;
    }
    modelPitchAmt = Toward(modelPitchAmt, modelPitch, view.walkPitchRate);
    const float moveX = InputComponent->moveX;
    if (moveX > kDeadZone)
        Strafe(view, sdt, true);
    else if (moveX < -kDeadZone)
        Strafe(view, sdt, false);
    else
        TurnOnTheSpot(view, sdt);
}

void VisibleBody::Strafe(const View& view, float sdt, bool right) {
    const FPSRigidBodyWalker& w = *walkerComponent;
    modelRightMod = Ease(modelRightMod, 0.0f, sdt * kOffsetRate);
    // The body angle goes back to 0 because the direction comes from the clip here, not from
    // turning the body as in MoveForwardOrBack.
    rotAngleAmt = Toward(rotAngleAmt, 0.0f, kBodyTurnRate * sdt);
    if (!w.crouched) {
        PlayBoth(right ? "straferight" : "strafeleft", 0.3f,
                 speedMax * (w.sprintActive ? sprintAnimSpeed : walkAnimSpeed));
        modelUpAmt = Toward(modelUpAmt, view.upStand, kStandUpRate * sdt);
    } else {
        PlayBoth(right ? "crouchstraferight" : "crouchstrafeleft", 0.3f, crouchWalkAnimSpeed * speedMax);
        modelUpAmt = Toward(modelUpAmt, view.upCrouch, kCrouchUpRate * sdt);
    }
}

void VisibleBody::TurnOnTheSpot(const View& view, float sdt) {
    const FPSRigidBodyWalker& w = *walkerComponent;
    const SmoothMouseLook* look = SmoothMouseLookComponent.get();
    // While the third-person camera circles an idle player, its motion must not count as turning,
    // so the smoothed rate is cleared too.
    const bool orbiting = view.thirdPerson && look && look->tpIdleCamRotate;
    const float turn = orbiting ? 0.0f : (look ? look->horizontalDelta : 0.0f);
    // A steady 1 degree per frame at 1/60 s gives 0.17, 0.31, 0.42, passing the 0.4 threshold on
    // the third frame; a single small twitch doesn't start a shuffle.
    smoothedTurnAmt = orbiting ? 0.0f : Ease(smoothedTurnAmt, turn, sdt * kTurnSmoothing);
    const float t = smoothedTurnAmt;
    auto holdHeight = [&] {
        modelUpAmt = w.crouched ? Toward(modelUpAmt, view.upCrouch, kCrouchUpRate * sdt)
                                : Toward(modelUpAmt, view.upStand, kStandUpRate * sdt);
    };
    if (t >= -kTurnThreshold && t <= kTurnThreshold) {
        modelRightMod = Ease(modelRightMod, w.crouched ? crouchRight : idleRight, sdt * kOffsetRate);
        rotAngleAmt = Toward(rotAngleAmt, w.crouched ? crouchAngle : idleAngle, view.idleAngleStep);
        holdHeight();
        if (w.crouched) {
            PlayBoth("crouchidle", 0.4f);
        } else {
            PlayBoth("idle2", 0.4f);
            const PlayerWeapons* weapons = weaponObj ? weaponObj->GetComponent<PlayerWeapons>() : nullptr;
            const WeaponBehavior* weapon = weapons ? weapons->CurrentWeaponBehaviorComponent.get() : nullptr;
            // Started after idle2, so the shot fades in over it; a crouched player keeps the idle
            // clip.
            if (view.thirdPerson && weapon && weapon->shooting) PlayBoth("shoot", 0.4f);
        }
        return;
    }
    // Turning right shuffles with the left step and the other way round.
    const bool turningRight = t > kTurnThreshold;
    modelRightMod = Ease(modelRightMod, idleRight, sdt * kOffsetRate);
    rotAngleAmt = Toward(rotAngleAmt, 0.0f, turningRight ? 1.0f : 2.0f);
    if (w.crouched)
        PlayBoth(turningRight ? "crouchstrafeleft" : "crouchstraferight", 0.4f, kCrouchShuffleSpeed);
    else
        PlayBoth(turningRight ? "strafeleft" : "straferight", 0.4f, 1.0f);
    holdHeight();
}

void VisibleBody::MoveForwardOrBack(const View& view, float sdt, float ts) {
    const FPSRigidBodyWalker& w = *walkerComponent;
    // A negative sign gives a negative clip speed, which plays the forward clip backwards.
    const float direction = Sign(w.inputY);
    modelRightMod = Ease(modelRightMod, 0.0f, sdt * kOffsetRate);
    if (!w.crouched) {
        Animation* main = AnimationComponent.get();
        Animation* full = AnimationComponentShadow.get();
        if (main && HasClip(main, "walk")) main->CrossFade("walk", 0.25f);
        const char* clip = "walk";
        if (!w.sprintActive) {
            modelUpAmt = Toward(modelUpAmt, view.upStand, kStandUpRate * sdt);
            modelPitchAmt = Toward(modelPitchAmt, modelPitch, view.walkPitchRate);
            SetSpeed(main, "walk", walkAnimSpeed * speedMax * direction);
            SetSpeed(full, "walk", walkAnimSpeed * speedMax * direction);
            if (full && HasClip(full, "walk")) full->CrossFade("walk", 0.25f);
        } else {
            clip = "run";
            modelUpAmt = Toward(modelUpRun, view.upStand, kStandUpRate * sdt);
            modelPitchAmt = Toward(modelPitchAmt, view.runPitch, view.runPitchRate);
            PlayBoth("run", 0.25f, sprintAnimSpeed * speedMax * direction);
        }
        // Both Animations must show the same phase of the stride, or the shadow's legs would part
        // from the visible ones.
        if (main && full)
            if (AnimationState* a = main->GetState(clip))
                if (AnimationState* b = full->GetState(clip)) b->SetNormalizedTime(a->normalizedTime());
    } else {
        modelUpAmt = Toward(modelUpAmt, view.upCrouch, kCrouchUpRate * sdt);
        modelPitchAmt = Toward(modelPitchAmt, modelPitch, 2.0f * ts);
        // Unlike the standing clips, this speed ignores how far the stick is pushed.
        PlayBoth("crouchwalk", 0.3f, crouchWalkAnimSpeed * direction);
    }
    const float moveX = InputComponent->moveX;
    float bodyAngle = 0.0f;
    if (std::fabs(moveX) > kDeadZone) {
        // Forward right and backward left turn the body by +strafeAngle, the other two diagonals
        // by -strafeAngle. Backing up needs the opposite angle because the clip runs in reverse.
        const bool sameSide = (moveX > 0.0f) == (w.inputY > 0.0f);
        bodyAngle = sameSide ? strafeAngle : -strafeAngle;
    }
    rotAngleAmt = Toward(rotAngleAmt, bodyAngle, kBodyTurnRate * sdt);
}

// ---- clips ----

bool VisibleBody::HasClip(Animation* anim, const char* clip) {
    if (anim->GetState(clip)) return true;
    // insert reports true only for a new entry, so a missing clip is logged once and not on every
    // frame. The key holds the clip alone: if both Animations lack it, only the first is named.
    if (missingClips_.insert(clip).second)
        Debug::LogError("VisibleBody on '" + gameObject()->name() + "': the clip '" + clip +
                        "' is missing on '" + anim->gameObject()->name() + "'");
    return false;
}

void VisibleBody::SetSpeed(Animation* anim, const char* clip, float speed) {
    // kKeepSpeed leaves the clip at whatever speed it last had.
    if (!anim || speed == kKeepSpeed) return;
    if (AnimationState* s = anim->GetState(clip)) s->SetSpeed(speed);
}

void VisibleBody::PlayBoth(const char* clip, float fade, float speed) {
    for (Animation* anim : {AnimationComponent.get(), AnimationComponentShadow.get()}) {
        // Each Animation is tested on its own, so a clip missing on one still plays on the other.
        if (!anim || !HasClip(anim, clip)) continue;
        SetSpeed(anim, clip, speed);
        anim->CrossFade(clip, fade);
    }
}

void VisibleBody::PlayFull(const char* clip, float fade, float speed) {
    // The first-person Animation is left alone, so these clips show only on the full model.
    Animation* full = AnimationComponentShadow.get();
    if (!full || !HasClip(full, clip)) return;
    SetSpeed(full, clip, speed);
    full->CrossFade(clip, fade);
}
