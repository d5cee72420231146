/*
 * Teleports the player rig and switches the view between the player and a cinema camera. Start
 * caches the components that the other methods work on; each may be missing, and the steps that
 * need it are then skipped. MovePlayer cancels running actions, stamps the time of the move for
 * the camera scripts, places player, camera and body, and turns the view last. The two view
 * switches share toggleState: while it is false a call takes the view away from the player, and
 * while it is true a call gives it back and cancels the player's actions.
 */
#include "game/player/MovePlayerAndCamera.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUITexture.h"
#include "game/StoreKeys.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VisibleBody.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(MovePlayerAndCamera, Behaviour) {
    FIELDS(CinemaCameraObj, movePos, moveCamPitch, moveCamYaw, toggleState, toggleGuiState, noCrosshair,
           FPSWeaponsObj, FPSPlayerObj, FPSCameraObj, MainCameraObj, VisibleBodyObj, CameraControlComponent,
           MouseLookComponent, FPSPlayerComponent, FPSWalkerComponent, PlayerWeaponsComponent,
           IronsightsComponent, VisibleBodyComponent);
    METHODS(movetohouse, CancelPlayerActions, ToggleGuiDisplay, ToggleCinemaCamera, ReleaseMainCamera,
            ReleaseMainCameraAndMovePlayer);
}

namespace {

constexpr float kHomeDelay = 1.0f;  // lets the scene finish starting before the player is moved
// Random arrivals are drawn from the first four elements of movePos at most, home at index 0
// included.
constexpr int kRandomArrivals = 4;
constexpr float kFireFade = 0.01f;

// Passes null through, so Start can look up components on references that were left unset.
template <class T>
T* On(GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

void Show(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// A camera rig without a landing clip has nothing to rewind.
void RewindLand(FPSRigidBodyWalker& walker) {
    Animation* camera = walker.CameraAnimationComponent.get();
    if (camera && camera->GetState("CameraLand")) camera->Rewind("CameraLand");
}

}  // namespace

void MovePlayerAndCamera::Start() {
    CameraControlComponent = On<CameraControl>(MainCameraObj.get());
    MouseLookComponent = On<SmoothMouseLook>(FPSCameraObj.get());
    FPSPlayerComponent = On<FPSPlayer>(FPSPlayerObj.get());
    FPSWalkerComponent = On<FPSRigidBodyWalker>(FPSPlayerObj.get());
    PlayerWeaponsComponent = On<PlayerWeapons>(FPSWeaponsObj.get());
    IronsightsComponent = On<Ironsights>(FPSPlayerObj.get());
    // The body component is found through the walker's own reference, not through VisibleBodyObj,
    // so the walker has to be looked up first.
    if (FPSWalkerComponent) VisibleBodyComponent = On<VisibleBody>(FPSWalkerComponent->VisibleBody.get());
    if (!FPSPlayerComponent || !FPSWalkerComponent)
        Debug::LogWarning(
            "MovePlayerAndCamera: the player object (FPSPlayerObj) has no FPSPlayer or walker; "
            "the player is moved without its actions being reset");
    // Remembers that the crosshair was off from the start, so that ToggleGuiDisplay does not
    // switch it on when the display returns.
    noCrosshair = FPSPlayerComponent && !FPSPlayerComponent->crosshairEnabled;
}

void MovePlayerAndCamera::movetohouse() {
    StartRoutine(MoveHomeLater());
}

Routine MovePlayerAndCamera::MoveHomeLater() {
    co_await WaitForSeconds(kHomeDelay);
    // Checked after the wait, so what counts is the state of the home point at the moment of the
    // move. The list may be empty, or its first element unset.
    if (movePos.empty() || !movePos[0]) {
        Debug::LogWarning("MovePlayerAndCamera: no home point (movePos 0); the player stays where it is");
        co_return;
    }
    MovePlayer(ArrivalPoint(0), moveCamYaw, moveCamPitch);
}

// The points mark the ground while the player's position is the middle of its capsule: with a
// capsule 2 high, a point at y = 0 gives y = 1. The index has to be in range and its element set,
// which callers check first.
Vector3 MovePlayerAndCamera::ArrivalPoint(int index) const {
    return movePos[static_cast<size_t>(index)]->position() + Vector3::up * HalfCapsuleHeight();
}

// Gives 0 without a walker or capsule, so the player is then put exactly on the point.
float MovePlayerAndCamera::HalfCapsuleHeight() const {
    const CapsuleCollider* capsule = FPSWalkerComponent ? FPSWalkerComponent->capsule.get() : nullptr;
    return capsule ? capsule->height * 0.5f : 0.0f;
}

void MovePlayerAndCamera::MovePlayer(const Vector3& position, float camYaw, float camPitch) {
    // Also stops when the player itself is on but a parent is switched off. Passing this check is
    // what lets PlaceBody use FPSPlayerObj without testing it.
    if (!FPSPlayerObj || !FPSPlayerObj->activeInHierarchy()) return;
    CancelPlayerActions();
    TellSmoothingOfMove();
    FPSPlayerObj->transform()->SetPosition(position);
    PlaceCamera(position);
    PlaceBody(position);
    // The pitch is dropped along with a yaw of 0: a call with yaw 0 and pitch 25 leaves the view
    // as it was.
    if (camYaw != 0.0f) TurnView(camYaw, camPitch);
}

void MovePlayerAndCamera::TellSmoothingOfMove() {
    const float now = Time::time();
    if (CameraControlComponent) CameraControlComponent->movingTime = now;
    if (MouseLookComponent) MouseLookComponent->playerMovedTime = now;
}

// Uses the standing eye height, which fits because MovePlayer has already cleared crouching and
// lying down.
void MovePlayerAndCamera::PlaceCamera(const Vector3& at) {
    const float eye = FPSWalkerComponent ? FPSWalkerComponent->standingCamHeight : 0.0f;
    const Vector3 c = at + Vector3::up * eye;
    if (CameraControlComponent) {
        // With all three positions on the new point, none of them holds the old place to ease
        // from.
        CameraControlComponent->tempLerpPos = c;
        CameraControlComponent->camPos = c;
        CameraControlComponent->targetPos = c;
    }
    if (FPSCameraObj) FPSCameraObj->transform()->SetPosition(c);
    // Copied from the camera so that both share one position; without a camera object the weapon
    // root stays where it is.
    if (FPSWeaponsObj && FPSCameraObj)
        FPSWeaponsObj->transform()->SetPosition(FPSCameraObj->transform()->position());
}

void MovePlayerAndCamera::PlaceBody(const Vector3& at) {
    // Undoes the raise made in ArrivalPoint: for a capsule 2 high and a position at y = 1, the
    // feet are at y = 0.
    const Vector3 feet = at - Vector3::up * HalfCapsuleHeight();
    if (VisibleBodyObj) {
        VisibleBodyObj->transform()->SetPosition(feet);
        VisibleBodyObj->transform()->SetRotation(FPSPlayerObj->transform()->rotation());
    }
    if (VisibleBody* body = VisibleBodyComponent.get()) {
        body->tempBodyPosition = feet;
        // These three take the capsule's middle, unlike tempBodyPosition above, which takes the
        // feet.
        body->tempPosX = at.x;
        body->verticalPos = at.y;
        body->tempPosZ = at.z;
        body->modelUpAmt = body->modelUp;
    }
}

void MovePlayerAndCamera::TurnView(float camYaw, float camPitch) {
    // A positive camPitch looks up, while a positive x rotation looks down, hence the minus: a
    // pitch of 10 becomes -10, which reads back as 350.
    const Quaternion view = Quaternion::Euler(-camPitch, camYaw, 0.0f);
    if (FPSCameraObj) FPSCameraObj->transform()->SetRotation(view);
    if (FPSWeaponsObj) FPSWeaponsObj->transform()->SetRotation(view);
    // The mouse look keeps its own angles, so it gets the same view, with recoil and the last
    // horizontal movement cleared. Here the pitch keeps its plain sign. The base rotations become
    // identity because rotationX and rotationY now hold the whole view.
    if (SmoothMouseLook* look = MouseLookComponent.get()) {
        look->rotationX = camYaw;
        look->rotationY = camPitch;
        look->horizontalDelta = 0.0f;
        look->recoilX = 0.0f;
        look->recoilY = 0.0f;
        look->xQuaternion = Quaternion::identity;
        look->yQuaternion = Quaternion::identity;
        look->originalRotation = Quaternion::identity;
    }
}

void MovePlayerAndCamera::CancelPlayerActions() {
    PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    WeaponBehavior* weapon = weapons ? weapons->CurrentWeaponBehaviorComponent.get() : nullptr;
    // Routines are stopped before any field is reset, so none of them can later write over the
    // values set below.
    if (weapons) weapons->StopAllRoutines();
    if (weapon) weapon->StopAllRoutines();
    RestoreWeaponCooldowns();
    CancelWalkerActions();
    // This also assigns grenadeThrownState, so the displayingGrenade case below has to come after
    // it or its value would be lost.
    CancelWeaponActions();
    // The weapon shown before a grenade comes back as after a throw: in the weapons' next step, once a
    // switch cut short here has been finished.
    if (weapons && weapons->displayingGrenade) weapons->grenadeThrownState = true;
}

// Stopping every weapon routine also stops the ones that end a cooldown; their end is done here at once,
// or the grenade button, the direct throw and the reload flag would stay stuck until something else
// resets them.
void MovePlayerAndCamera::RestoreWeaponCooldowns() {
    PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    if (weapons) {
        weapons->grenadecheck = false;
        // Shown again because the cooldown routine keeps the button hidden while it runs.
        Show(weapons->grenadetouch.get(), true);
        weapons->throwgrenade = false;
    }
    // The reload flag lives on the player, so it is cleared even when there is no weapons object.
    if (FPSPlayerComponent) FPSPlayerComponent->reload = false;
}

void MovePlayerAndCamera::CancelWalkerActions() {
    FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!walker) return;
    walker->jumping = false;
    walker->landState = false;
    // At rest this flag is true, and so are crouchRisen and proneRisen below, whereas the other
    // flags here rest at false.
    walker->jumpfxstate = true;
    RewindLand(*walker);
    walker->crouched = false;
    walker->crouchState = false;
    walker->crouchRisen = true;
    walker->prone = false;
    walker->proneState = false;
    walker->proneRisen = true;
}

// Weapon, weapon manager, sights, player and walker are each tested on their own, so a missing one
// does not keep the others from being reset.
void MovePlayerAndCamera::CancelWeaponActions() {
    PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    WeaponBehavior* weapon = weapons ? weapons->CurrentWeaponBehaviorComponent.get() : nullptr;
    if (weapon) {
        if (Animation* anim = weapon->gameObject()->GetComponent<Animation>()) {
            // The sprint clip depends on the weapon, so only the one it uses is put back to its
            // start.
            const char* sprint = weapon->PistolSprintAnim ? "PistolSprinting" : "RifleSprinting";
            anim->Rewind(sprint);
            if (AnimationState* state = anim->GetState(sprint)) state->SetNormalizedTime(0.0f);
        }
        weapon->gunAnglesTarget = Vector3::zero;
    }
    if (weapons) {
        // True only when the weapon in hand is the grenade and its cycleSelect is off; in other
        // cases a value left from before is cleared. CancelPlayerActions may still raise it
        // afterwards.
        weapons->grenadeThrownState =
            weapon && weapon->weaponNumber == weapons->grenadeWeapon && !weapon->cycleSelect;
        weapons->offhandThrowActive = false;
        weapons->pullGrenadeState = false;
    }
    if (weapon) {
        weapon->pullAnimState = false;
        weapon->releaseAnimState = false;
        weapon->fireOnReleaseState = false;
        weapon->doReleaseFire = false;
        weapon->fireHoldTimer = 0.0f;
    }
    if (Ironsights* sights = IronsightsComponent.get()) {
        sights->switchMove = 0.0f;
        sights->reloading = false;
        // Both the current and the next field of view go back to the default, so no zoom is left
        // half done.
        sights->newFov = sights->defaultFov;
        sights->nextFov = sights->defaultFov;
    }
    if (FPSPlayerComponent) FPSPlayerComponent->zoomed = false;
    if (FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) {
        // Clearing sprintActive ends the present sprint; cancelSprint is raised along with it.
        walker->cancelSprint = true;
        walker->sprintActive = false;
        walker->jumping = false;
        walker->landState = false;
        walker->jumpfxstate = true;
        RewindLand(*walker);
    }
    if (weapon && weapon->WeaponAnimationComponent) {
        Animation* anim = weapon->WeaponAnimationComponent.get();
        // Stopping comes first, so no other clip goes on playing. Fire is then started and put at
        // its end, a normalized time of 1, which leaves the weapon in the pose after a shot
        // without playing the shot.
        anim->Stop();
        anim->CrossFade("Fire", kFireFade);
        if (AnimationState* fire = anim->GetState("Fire")) fire->SetNormalizedTime(1.0f);
    }
}

void MovePlayerAndCamera::ToggleGuiDisplay() {
    FPSPlayer* player = FPSPlayerComponent.get();
    // This is the new value of toggleGuiState, and the crosshair and help text get its opposite:
    // the first call turns them off, the second on. The state flips even without a player, so
    // calls stay paired.
    const bool shown = !toggleGuiState;
    if (player) {
        if (!noCrosshair && player->CrosshairGuiTexture) player->CrosshairGuiTexture->SetEnabled(!shown);
        Show(player->helpGuiObjInstance.get(), !shown);
    }
    toggleGuiState = !toggleGuiState;
}

// Leaves FPSCameraObj out, because ToggleCinemaCamera switches it separately and ReleaseView does
// not switch it at all.
void MovePlayerAndCamera::ShowRig(bool shown) {
    Show(FPSWeaponsObj.get(), shown);
    Show(FPSPlayerObj.get(), shown);
    Show(VisibleBodyObj.get(), shown);
}

// Swaps whole objects, the player's camera for the cinema camera, where ReleaseView moves the main
// camera instead.
void MovePlayerAndCamera::ToggleCinemaCamera() {
    if (!toggleState) {
        ToggleGuiDisplay();
        ShowRig(false);
        Show(FPSCameraObj.get(), false);
        Show(CinemaCameraObj.get(), true);
        toggleState = true;
        return;
    }
    Show(CinemaCameraObj.get(), false);
    // Stamped before the player's camera is switched on, so its scripts wake with the new time
    // already set.
    TellSmoothingOfMove();
    Show(FPSCameraObj.get(), true);
    ShowRig(true);
    // Comes after ShowRig so that the weapon's animation is reset on an object that is active
    // again.
    CancelPlayerActions();
    ToggleGuiDisplay();
    toggleState = false;
}

void MovePlayerAndCamera::ReleaseMainCamera() {
    ReleaseView(false);
}

void MovePlayerAndCamera::ReleaseMainCameraAndMovePlayer() {
    ReleaseView(true);
}

// Lends out the main camera itself by placing it where the cinema camera stands. The argument
// matters only when the view is given back; taking it never moves the player.
void MovePlayerAndCamera::ReleaseView(bool movePlayer) {
    Transform* mainCamera = MainCameraObj ? MainCameraObj->transform() : nullptr;
    if (!toggleState) {
        ToggleGuiDisplay();
        ShowRig(false);
        // Both scripts are switched off before the camera is placed, so they do not steer it while
        // it is lent out.
        if (CameraControlComponent) CameraControlComponent->SetEnabled(false);
        if (MouseLookComponent) MouseLookComponent->SetEnabled(false);
        if (mainCamera && CinemaCameraObj) {
            mainCamera->SetPosition(CinemaCameraObj->transform()->position());
            mainCamera->SetRotation(CinemaCameraObj->transform()->rotation());
        }
        Camera* camera = On<Camera>(MainCameraObj.get());
        // The player may have been aiming when the view was taken, and a zoomed field of view
        // would otherwise carry over into the cinema shot.
        if (camera && IronsightsComponent) camera->fieldOfView = IronsightsComponent->defaultFov;
        toggleState = true;
        return;
    }
    // The camera returns to the player's camera object before its scripts are enabled, so they
    // take over from the right place.
    if (mainCamera && FPSCameraObj) {
        mainCamera->SetRotation(FPSCameraObj->transform()->rotation());
        mainCamera->SetPosition(FPSCameraObj->transform()->position());
    }
    if (CameraControlComponent) CameraControlComponent->SetEnabled(true);
    if (MouseLookComponent) MouseLookComponent->SetEnabled(true);
    ShowRig(true);
    CancelPlayerActions();
    ToggleGuiDisplay();
    toggleState = false;
    if (!movePlayer) return;
    // Six points give 4, so an index from 0 to 3 is drawn; two points give 0 or 1.
    const int points = std::min(kRandomArrivals, static_cast<int>(movePos.size()));
    // An empty list has to end here, because movePos[0] is read below.
    if (points == 0) return;
    const int pick = Random::Range(0, points);
    if (movePos[static_cast<size_t>(pick)]) MovePlayer(ArrivalPoint(pick), moveCamYaw, moveCamPitch);
    // With a stored level of 1 this second move replaces the random arrival, so the player ends at
    // home whatever was drawn.
    if (KeyValueStore::GetInt(StoreKeys::kLevel) == 1 && movePos[0])
        MovePlayer(ArrivalPoint(0), moveCamYaw, moveCamPitch);
}

