/*
 * Places the camera on the player each frame, in first or third person. Start gathers the player's
 * components; Update then reads the toggle input, smooths the player's position into tempLerpPos,
 * hands that to the branch for the current view and works out the landing dip last.
 * thirdPersonActive is the wanted view and tpState the view last set up, so a difference between
 * the two runs the matching Enter method once. Both branches work on the pivot, the camera's
 * parent when it has one, which also carries the mouse look.
 */
#include "game/player/CameraControl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/services/Debug.h"
#include "engine/services/TouchInput.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VisibleBody.h"
#include "game/player/WorldRecenter.h"
#include "game/weapons/GunSway.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"

REGISTER_COMPONENT(CameraControl, Behaviour) {
    FIELDS(gun, playerObj, weaponObj, myTransform, FPSWalkerComponent, IronsightsComponent,
           MouseLookComponent, WorldRecenterComponent, VisibleBodyComponent, FPSPlayerComponent,
           InputComponent, GunSwayComponent, AnimationComponent, CameraYawAmt, CameraPitchAmt, CameraRollAmt,
           bobAngles, tempCamAngles, returnSpeedAmt, landState, landStartTime, landElapsedTime, landTime,
           landAmt, landValue, gunDown, dampOriginX, dampOriginY, allowThirdPerson, dampVel, camSmoothSpeed,
           lerpSpeedAmt, playerObjTransform, mainCameraTransform, movingTime, targetPos, targetPos2, camPos,
           tempLerpPos, rollAmt, lookRollAmt, horizontalRotateSpeed, verticalRotateSpeed, offset, offsetAmt,
           minZoom, maxZoom, vertical, horizontal, verticalMin, verticalMax, angleState, tpState,
           thirdPersonActive, tpPressTime, tpPressState, rotating, idleRotating, rotated, zoomDistance,
           sphereSizeTpCol, rayTestPadding, targetDistance, clipMask, smoothedDistance, currentDistance,
           distanceVelocity, direction, camRotation, tpSwitching, fpZoomHeadHeight, tpModeSwitchZoomDist,
           PlayerWeaponsComponent, delayon, viewUnderwater);
    METHODS(camerachange);
}

namespace {

constexpr float kTapTime = 0.2f;        // "Toggle Camera" released sooner is a tap, held longer orbits
constexpr float kTeleportCalm = 0.75f;  // seconds after a teleport without smoothing or landing dip
constexpr float kRecenterCalm = 0.1f;   // seconds (scaled) after a world shift without smoothing
constexpr float kSmoothingRate = 1.0f;  // per second, toward the wanted smoothing time
constexpr float kPlatformSmoothing = 0.01f;
constexpr float kRollScale = 75.0f;  // camera-clip angle rates per second
constexpr float kLeanRoll = 3.0f;
constexpr float kZoomPerScroll = 5.0f;
constexpr float kOffsetRate = 6.0f;
constexpr float kDistanceRate = 9.0f;
constexpr float kOrbitSmoothing = 0.35f;
constexpr float kReferenceFps = 60.0f;
constexpr float kLandingFallLimit = 1.25f;
constexpr int kSniperSlot = 8;

}  // namespace

float CameraControl::ClampAngle(float angle, float min, float max) {
    return SmoothMouseLook::ClampAngle(angle, min, max);
}

// Falls back to the lookup by name when there is no main camera, when it has no CameraControl, or
// when Start has not yet found the player.
GameObject* CameraControl::MainCameraPlayer() {
    Camera* main = Camera::main();
    CameraControl* control = main ? main->GetComponent<CameraControl>() : nullptr;
    return control && control->playerObj ? control->playerObj.get() : GameObject::Find("FPS Player");
}

// Without a player it returns early, before playerObjTransform and delayon are set, and Update
// does nothing until both are. The other components may be missing; the code that uses them tests
// each one first.
void CameraControl::Start() {
    thirdPersonActive = true;
    playerObj = GameObject::Find("FPS Player");
    myTransform = transform();
    mainCameraTransform = transform();
    AnimationComponent = GetComponent<Animation>();
    if (Transform* parent = transform()->parent())
        MouseLookComponent = parent->gameObject()->GetComponent<SmoothMouseLook>();
    if (!playerObj) {
        Debug::LogError("CameraControl: no object named \"FPS Player\"; the camera has no player to follow");
        return;
    }
    playerObjTransform = playerObj->transform();
    FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
    FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
    IronsightsComponent = playerObj->GetComponent<Ironsights>();
    InputComponent = playerObj->GetComponent<InputControl>();
    WorldRecenterComponent = playerObj->GetComponent<WorldRecenter>();
    // The weapon object known to the player wins over one already set on this component, which
    // stays as the fallback.
    if (FPSPlayerComponent && FPSPlayerComponent->weaponObj) weaponObj = FPSPlayerComponent->weaponObj;
    if (weaponObj) {
        PlayerWeaponsComponent = weaponObj->GetComponent<PlayerWeapons>();
        GunSwayComponent = weaponObj->GetComponent<GunSway>();
    }
    if (FPSWalkerComponent && FPSWalkerComponent->VisibleBody)
        VisibleBodyComponent = FPSWalkerComponent->VisibleBody->GetComponent<VisibleBody>();
    zoomDistance = currentDistance = 0.0f;
    delayon = true;
    offsetAmt = offset;
}

void CameraControl::Update() {
    const float now = Time::time();
    const float dt = Time::deltaTime();
    const float sdt = Time::smoothDeltaTime();
    const float ts = Time::timeScale();
    // A paused game leaves the camera exactly where it was. The test on ts also protects
    // UpdateThirdPerson, which divides by it.
    if (!delayon || !playerObjTransform || ts <= 0.0f || dt <= 0.0f || sdt <= 0.0f || now <= 0.0f) return;
    if (allowThirdPerson && InputComponent) ReadToggleCamera(now);
    // The clip angles act as rates that are added every frame, so values left over from a finished
    // clip would keep turning the view.
    if (!AnimationComponent || !AnimationComponent->isPlaying())
        CameraYawAmt = CameraPitchAmt = CameraRollAmt = 0.0f;
    // Must come before either view branch, since both start from the tempLerpPos it computes.
    FollowPlayer(now);
    if (!thirdPersonActive)
        UpdateFirstPerson(now, dt);
    else
        UpdateThirdPerson(now, sdt, ts);
    UpdateLandingDip(now, dt);
}

bool CameraControl::ViewSwitchRefused() const {
    const FPSPlayer* player = FPSPlayerComponent.get();
    if (!player) return false;
    // Aiming alone does not block the switch; the weapon in kSniperSlot has to be the current one
    // as well.
    const bool sniperAimed =
        player->zoomed && PlayerWeaponsComponent && PlayerWeaponsComponent->currentWeapon == kSniperSlot;
    return player->ontaxi || player->driving || sniperAimed;
}

// Records the choice and shows the third-person body exactly when third person is on.
void CameraControl::SetView(bool thirdPerson) {
    // Only the choice is recorded here. The camera itself changes over in the next
    // UpdateFirstPerson or UpdateThirdPerson, which finds tpState still holding the old view.
    thirdPersonActive = thirdPerson;
    if (FPSPlayerComponent) FPSPlayerComponent->thirdperson = thirdPerson;
    if (FPSWalkerComponent && FPSWalkerComponent->VisibleBody)
        FPSWalkerComponent->VisibleBody->SetActive(thirdPerson);
}

// Flips the view at once; leaving third person this way skips the approach that MoveIn makes after
// a tap.
void CameraControl::camerachange() {
    if (ViewSwitchRefused()) return;
    SetView(!thirdPersonActive);
}

// A press in first person goes to third at once; in third person a tap moves the camera in to the
// eyes and a hold orbits. The input obeys the same rules as the button (the refusals, the recorded
// choice, the body shown only in third person), so a later sprint or car exit keeps the view the
// player picked.
void CameraControl::ReadToggleCamera(float now) {
    const InputControl& in = *InputComponent;
    const bool refused = ViewSwitchRefused();
    if (in.toggleCameraDown) {
        // tpPressState means that the current press has already had its effect. A press that
        // switches to third person sets it straight away, so its own quick release is not taken
        // for a tap that would move the camera back in.
        tpPressTime = now;
        tpPressState = false;
        if (!thirdPersonActive && !refused) {
            SetView(true);
            tpPressState = true;
        }
    }
    if (!in.toggleCameraHold) {
        // A press at 10.0 s let go at 10.1 s counts as a tap; let go at 10.3 s it does not, and
        // from 10.2 s on it was orbiting. This block runs on every frame with the input up, and
        // tpPressState, set below, makes the tap count once.
        if (now - tpPressTime < kTapTime && !tpPressState && !refused) {
            if (!thirdPersonActive)
                SetView(true);
            else
                tpSwitching = true;
        }
        rotating = false;
        // An orbit during which the player stood idle keeps the yaw it ended on. One made entirely
        // on the move leaves rotated set, and FollowOrOrbit then returns the look to the pivot's
        // yaw.
        if (idleRotating) rotated = false;
        tpPressState = true;
    } else if (now - tpPressTime > kTapTime) {
        rotating = true;
    }
}

void CameraControl::FollowPlayer(float now) {
    const Vector3 playerPos = playerObjTransform->position();
    targetPos = playerPos;
    // Leaning shifts the eyes sideways in first person only; the third-person camera follows the
    // upright position.
    if (!thirdPersonActive && FPSWalkerComponent)
        targetPos += playerObjTransform->right() * FPSWalkerComponent->leanPos;
    const FPSPlayer* player = FPSPlayerComponent.get();
    const bool riding = player && (player->ontaxi || player->driving);
    // The window shrinks with the time scale because now runs on scaled time: at 0.35 it is 0.035
    // s of game time, still 0.1 s of real time.
    const bool recentred = WorldRecenterComponent && now < WorldRecenterComponent->worldRecenterTime +
                                                               kRecenterCalm * Time::timeScale();
    // Smoothing here would make the camera trail behind the vehicle or sweep across the distance
    // the world was shifted, so the position is taken as it is.
    if (riding || recentred) {
        tempLerpPos = playerPos;
        return;
    }
    // Stays zero for kTeleportCalm after movingTime, so the camera does not glide over from the
    // place the player left.
    float smoothTime = 0.0f;
    if (now >= movingTime + kTeleportCalm) {
        const Transform* parent = playerObjTransform->parent();
        const bool removeRoot = player && player->removeTemplateRoot;
        const Transform* ownRoot = FPSWalkerComponent && FPSWalkerComponent->mainObj
                                       ? FPSWalkerComponent->mainObj->transform()
                                       : nullptr;
        // The player counts as free when unparented, if the template root is removed, or otherwise
        // when still under the walker's mainObj. Any other parent is treated as something that
        // carries the player, and the camera then follows more tightly.
        const bool free = removeRoot ? parent == nullptr : parent == ownRoot;
        const float wanted = free ? camSmoothSpeed : kPlatformSmoothing;
        // The smoothing time itself changes gradually, so stepping on or off a platform causes no
        // jerk: from 0.075 to 0.01 takes 0.065 s.
        lerpSpeedAmt = Mathf::MoveTowards(lerpSpeedAmt, wanted, kSmoothingRate * Time::deltaTime());
        smoothTime = lerpSpeedAmt;
    }
    tempLerpPos = Vector3::SmoothDamp(tempLerpPos, targetPos, dampVel, smoothTime, Mathf::Infinity,
                                      Time::smoothDeltaTime());
}

Transform* CameraControl::Pivot() const {
    // A camera without a parent serves as its own pivot, so callers always get a transform once
    // Start has set myTransform.
    return myTransform->parent() ? myTransform->parent() : myTransform.get();
}

void CameraControl::UpdateFirstPerson(float now, float dt) {
    camPos = tempLerpPos + playerObjTransform->right() * dampOriginX + Vector3::up * dampOriginY;
    // Runs on the first frame after third person only, because EnterFirstPerson clears tpState.
    if (tpState) EnterFirstPerson(now);
    Transform* pivot = Pivot();
    // The pivot goes first: moving a parent carries its child along, so the camera's own position
    // has to be set after it.
    pivot->SetPosition(camPos);
    myTransform->SetPosition(camPos);
    if (MouseLookComponent) MouseLookComponent->thirdPerson = false;

    const Ironsights* sights = IronsightsComponent.get();
    const bool sprinting = FPSWalkerComponent && FPSWalkerComponent->canRun;
    const float ts = Time::timeScale();
    // During the first second of a level the view levels out very fast: at 60 frames per second,
    // 32 / 60 removes about half of any tilt per frame.
    if (Time::timeSinceLevelLoad() < 1.0f)
        returnSpeedAmt = 32.0f;
    else if (sights)
        returnSpeedAmt = viewUnderwater ? sights->rollReturnSpeedSwim : sights->rollReturnSpeed;
    if (sights) {
        if (sprinting) {
            rollAmt = sights->sprintStrafeRoll;
            // Sprinting gives no roll from turning at normal speed, where the factor is zero. At a
            // time scale of 0.35 it is 0.65 * -1000 = -650 times btLookRoll.
            lookRollAmt = (1.0f - ts) * -1000.0f * sights->btLookRoll;
        } else {
            rollAmt = sights->walkStrafeRoll;
            // Slow motion changes the roll only above water; at 0.35 the factor is 0.65 * -500 =
            // -325. A swimmer who is not sprinting keeps swimLookRoll at any time scale.
            if (ts < 1.0f && !viewUnderwater)
                lookRollAmt = (1.0f - ts) * -500.0f * sights->btLookRoll;
            else
                lookRollAmt = -100.0f * (viewUnderwater ? sights->swimLookRoll : sights->lookRoll);
        }
    }
    // The view levels out at returnSpeedAmt; leaning, strafing and turning roll it again.
    myTransform->SetLocalRotation(
        Quaternion::Slerp(myTransform->localRotation(), Quaternion::identity, dt * returnSpeedAmt));
    const Vector3 e = myTransform->localEulerAngles();
    const float lean = FPSWalkerComponent ? FPSWalkerComponent->leanAmt : 0.0f;
    const float strafe = FPSWalkerComponent ? FPSWalkerComponent->inputX : 0.0f;
    const float side = sights ? sights->side : 0.0f;
    // Using the same factor as the levelling above makes the roll settle at a fixed angle. Each
    // frame takes away the share back of the present roll and adds that share of the wanted one,
    // so a steady leanAmt of 1 tends to -3 degrees whatever returnSpeedAmt is.
    const float back = dt * returnSpeedAmt;
    tempCamAngles = Vector3(e.x - bobAngles.x + CameraPitchAmt * dt * kRollScale,
                            e.y + bobAngles.y + CameraYawAmt * dt * kRollScale,
                            e.z - bobAngles.z + CameraRollAmt * dt * kRollScale - kLeanRoll * lean * back -
                                strafe * rollAmt * back - side * lookRollAmt * back);
    myTransform->SetLocalRotation(Quaternion::Euler(tempCamAngles));
}

// Hands the orbit's last yaw and pitch over to the mouse look, so that the view keeps its
// direction when the camera reaches the eyes.
void CameraControl::EnterFirstPerson(float now) {
    Transform* pivot = Pivot();
    SmoothMouseLook* look = MouseLookComponent.get();
    if (look) {
        look->playerMovedTime = now;
        look->SetEnabled(false);
    }
    // The look's pitch and the Euler x angle have opposite signs, hence the minus, as in
    // UpdateThirdPerson.
    pivot->SetRotation(Quaternion::Euler(-vertical, horizontal, 0.0f));
    myTransform->SetRotation(pivot->rotation());
    if (look) {
        look->SetEnabled(true);
        look->rotationX = horizontal;
        look->rotationY = vertical;
        // UpdateThirdPerson already added recoilY into vertical, which has just become rotationY.
        // Leaving the recoil in place would count it twice and kick the view.
        look->horizontalDelta = look->recoilX = look->recoilY = 0.0f;
        look->xQuaternion = look->yQuaternion = look->originalRotation = Quaternion::identity;
    }
    if (GunSway* sway = GunSwayComponent.get()) {
        sway->SetEnabled(true);
        sway->localRaise = sway->localSide = 0.0f;
    }
    if (VisibleBody* body = VisibleBodyComponent.get()) {
        if (body->fpSkinnedMesh) body->fpSkinnedMesh->SetEnabled(true);
        // ShadowsOnly hides a mesh from view but keeps its shadow, so the player still casts one
        // without the camera seeing the body from inside.
        if (body->shadowSkinnedMesh)
            body->shadowSkinnedMesh->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
        if (body->weaponMesh) body->weaponMesh->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    }
    tpState = false;
}

// Starts the orbit from the present first-person heading, so the camera pulls back without
// swinging round.
void CameraControl::EnterThirdPerson(float now) {
    Transform* pivot = Pivot();
    SmoothMouseLook* look = MouseLookComponent.get();
    if (look) {
        look->playerMovedTime = now;
        look->rotationX = pivot->eulerAngles().y;
    }
    camRotation = pivot->rotation();
    currentDistance = 0.0f;
    zoomDistance = maxZoom * 0.5f;
    // The camera starts close and pulls back.
    const bool sprinting = FPSWalkerComponent && FPSWalkerComponent->canRun;
    // With the default distances this is 0.45, or -0.35 when sprinting. The caller eases it toward
    // zoomDistance in the same frame: at 60 frames per second and a zoom of 5, the first step
    // already gives about 1.13 or 0.45.
    smoothedDistance = tpModeSwitchZoomDist - (sprinting ? 1.0f : 0.2f);
    if (GunSwayComponent) GunSwayComponent->SetEnabled(false);
    tpState = true;
}

void CameraControl::UpdateThirdPerson(float now, float sdt, float ts) {
    camPos = tempLerpPos;
    if (!tpState) EnterThirdPerson(now);
    if (weaponObj) weaponObj->transform()->SetRotation(myTransform->rotation());
    SmoothMouseLook* look = MouseLookComponent.get();
    if (look) {
        look->thirdPerson = true;
        horizontal = ClampAngle(look->rotationX, -360.0f, 360.0f);
        // Recoil is part of the pitch before the clamp, so it cannot push the camera past
        // verticalMin or verticalMax.
        vertical = ClampAngle(look->rotationY + look->recoilY, verticalMin, verticalMax);
    }
    const Vector3 playerUp = playerObjTransform->up();
    smoothedDistance = Mathf::Lerp(smoothedDistance, zoomDistance, sdt * kDistanceRate);
    targetPos2 = camPos + playerUp * (offsetAmt.y * 1.25f);
    // sdt shrinks with the time scale, and dividing by ts undoes that. At 60 frames per second the
    // share turned per frame is 0.35 both at normal speed and in slow motion.
    camRotation = Quaternion::Slerp(camRotation, Quaternion::Euler(-vertical, horizontal, 0.0f),
                                    sdt * kOrbitSmoothing * kReferenceFps / ts);
    // The sideways offset is divided by the distance because FollowOrOrbit multiplies direction by
    // the distance again. An offset of 0.5 at distance 5 becomes 0.1 here and 0.5 in the end, once
    // currentDistance is zero. At distance zero the last direction is kept.
    if (smoothedDistance != 0.0f)
        direction = camRotation * (Vector3::back - Vector3::right * (offsetAmt.x / smoothedDistance));
    if (tpSwitching) {
        MoveIn(sdt);
        // MoveIn has just chosen first person and zeroed the distances, so the orbit must not
        // place the camera any more.
        if (!thirdPersonActive) return;
    } else {
        currentDistance =
            std::min(targetDistance + 0.5f, Mathf::SmoothDamp(currentDistance, targetDistance,
                                                              distanceVelocity, 0.15f, Mathf::Infinity, sdt));
        // MoveIn leaves offsetAmt near head height, so after a return to third person it eases
        // back to the configured offset.
        offsetAmt = Vector2::Lerp(offsetAmt, offset, sdt * kOffsetRate);
        const float scroll = TouchInput::GetAxis("Mouse Scroll Wheel");
        // Scrolling only sets the wanted distance; smoothedDistance follows it over the next
        // frames.
        zoomDistance = Mathf::Clamp(zoomDistance - kZoomPerScroll * scroll, minZoom, maxZoom);
    }
    FollowOrOrbit(now);
}

// A tap in third person brings the camera in behind the head, then into the eyes.
void CameraControl::MoveIn(float sdt) {
    offsetAmt.x = Mathf::Lerp(offsetAmt.x, 0.0f, sdt * kOffsetRate);
    offsetAmt.y = Mathf::Lerp(offsetAmt.y, fpZoomHeadHeight, sdt * kOffsetRate);
    // Aims smoothedDistance, eased in UpdateThirdPerson, at a point close behind the head. From a
    // zoom of 5 at 60 frames per second this takes about a third of a second.
    zoomDistance = tpModeSwitchZoomDist;
    currentDistance =
        Mathf::SmoothDamp(currentDistance, 0.0f, distanceVelocity, 0.075f, Mathf::Infinity, sdt);
    // The margin is needed because easing only creeps toward its target; waiting for exactly
    // tpModeSwitchZoomDist could keep the camera outside the head.
    if (smoothedDistance >= tpModeSwitchZoomDist + 0.2f) return;
    zoomDistance = smoothedDistance = currentDistance = targetDistance = 0.0f;
    const float capsuleHeight =
        FPSWalkerComponent && FPSWalkerComponent->capsule ? FPSWalkerComponent->capsule->height : 2.0f;
    targetPos2 = camPos + playerObjTransform->up() * (offsetAmt.y * (capsuleHeight * 0.5f));
    // tpState is still true, so the next UpdateFirstPerson runs EnterFirstPerson.
    SetView(false);
    tpSwitching = false;
}

// A missing component counts as no action, which leaves the camera orbiting.
bool CameraControl::PlayerActs() const {
    const InputControl* in = InputComponent.get();
    const bool moveInput = in && (in->moveX != 0.0f || in->moveY != 0.0f);
    const bool firing = in && (in->fireHold || in->grenadeHold);
    const bool throwing = PlayerWeaponsComponent && PlayerWeaponsComponent->offhandThrowActive;
    const bool aiming = FPSPlayerComponent && FPSPlayerComponent->zoomed;
    return moveInput || firing || throwing || aiming;
}

// The body turns with the view only while the player acts; idle, or while "Toggle Camera" is held,
// the camera orbits alone.
void CameraControl::FollowOrOrbit(float now) {
    Transform* pivot = Pivot();
    SmoothMouseLook* look = MouseLookComponent.get();
    Transform* placed = nullptr;
    // angleState tells which transform carries the view: true for the pivot, which turns while
    // following, false for the camera alone.
    if (!rotating && PlayerActs()) {
        if (!angleState) {
            // After an orbit on the move, the look goes back to the yaw the pivot kept, so the
            // player runs on in the old direction.
            if (rotated && look) look->rotationX = pivot->eulerAngles().y;
            // The pivot now carries the whole view, so whatever the orbit left in the camera's
            // local transform has to go.
            myTransform->SetLocalPosition(Vector3::zero);
            myTransform->SetLocalRotation(Quaternion::identity);
            if (VisibleBodyComponent) VisibleBodyComponent->camModeSwitchedTime = now;
            angleState = true;
        }
        idleRotating = false;
        if (look) look->tpIdleCamRotate = false;
        pivot->SetRotation(camRotation);
        placed = pivot;
    } else {
        if (angleState) {
            // Done once on leaving the follow state; from then on the pivot keeps its heading
            // while the camera turns by itself.
            pivot->SetRotation(myTransform->rotation());
            angleState = false;
        }
        const bool moveInput =
            InputComponent && (InputComponent->moveX != 0.0f || InputComponent->moveY != 0.0f);
        if (rotating && moveInput)
            rotated = true;
        else
            idleRotating = true;
        if (look) look->tpIdleCamRotate = true;
        myTransform->SetRotation(camRotation);
        placed = myTransform.get();
    }
    // Goes to the pivot when following and to the camera when orbiting, so the formula is the same
    // for both.
    placed->SetPosition(camPos + direction * (currentDistance + smoothedDistance) +
                        playerObjTransform->up() * offsetAmt.y);
    if (IronsightsComponent && !(FPSWalkerComponent && FPSWalkerComponent->moving)) {
        IronsightsComponent->side = 0.0f;
        IronsightsComponent->raise = 0.0f;
    }
}

void CameraControl::UpdateLandingDip(float now, float dt) {
    // Measured before landStartTime may be renewed below, so a new dip starts moving on the next
    // frame.
    landElapsedTime = now - landStartTime;
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    // Being on the ground is inferred from a short fall and no jump. landState lets one landing
    // start one dip, and it is cleared only off the ground after landTime has run out, so a quick
    // hop cannot restart a dip in progress.
    if (walker && walker->fallingDistance < kLandingFallLimit && !walker->jumping) {
        if (!landState) {
            landStartTime = now;
            landState = true;
        }
    } else if (landState && landElapsedTime >= landTime) {
        landState = false;
    }
    if (landElapsedTime < landTime) {
        // Down for the first half, back up for the second.
        landValue += (landElapsedTime < landTime * 0.5f ? -landAmt : landAmt) * dt;
    } else {
        // The two halves cancel only roughly when frame times vary, so the remainder is dropped
        // here and does not build up over many landings.
        landValue = 0.0f;
    }
    const bool aiming = FPSPlayerComponent && FPSPlayerComponent->zoomed;
    // With the defaults the lowest landValue is about -3.5, which lowers the gun by 0.036, or half
    // of that while aiming.
    gunDown = landValue / (aiming ? 192.0f : 96.0f);
    if (IronsightsComponent) IronsightsComponent->jumpAmt = now < movingTime + kTeleportCalm ? 0.0f : gunDown;
}
