/*
 * Moves the player between walking and driving by switching physics, cameras, input, weapons and
 * markers together. PickUpItem leads to GetIn, which seats the player at once and leaves the audio
 * hand-over and the driving input to delay2. While seated, Update holds the player in place and
 * watches the keys. GetOut starts delaygetout, which stops the engine, calls GetOut2 to undo the
 * seating and then parks the car. The routines share getincar and test it again after their waits,
 * because the player may have got in or out meanwhile.
 */
#include "game/cars/VCXEnterExitCar.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/ui/Image.h"
#include "game/cars/VCXCameraOrbit.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXCarCameraConfig.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/VisibleBody.h"
#include "game/weapons/PlayerWeapons.h"

REGISTER_COMPONENT(VCXEnterExitCar, Behaviour) {
    FIELDS(carCamera, player, fps, fpsweapons, fpsweap, getOutPosition, myTransform, getincar, iconcar,
           radarpoint, activated, barlife, vanhostages, flatbedgold, initcar, modelcar, itemobjective,
           extraction, explosiveobj);
    METHODS(PickUpItem, GetIn, GetOut, GetOut2, delaykinect, delaycamera, delay2, delaygetout);
}

namespace {

constexpr int kSwitchedChildren = 6;  // the car's children 0 to 5 wake and sleep together
constexpr float kFirstSettleWait = 1.0f;
constexpr float kDropTime = 2.0f;
constexpr float kFreezeHold = 2.0f;
constexpr float kCameraConfigDelay = 0.01f;
constexpr float kInputDelay = 0.1f;
constexpr float kExitStep = 0.1f;
constexpr float kExitSettle = 1.5f;
constexpr float kExitProbeLength = 1000.0f;
constexpr float kExitDropHeight = 5.0f;
constexpr float kParkLift = 0.2f;
const Vector3 kGetOutOffset(-3.0f, 0.0f, 0.0f);
const Vector3 kSeat(0.0f, 1.0f, 0.0f);
const Vector3 kGoldTruckMarker(0.0f, 0.0f, 4.0f);

// A missing body is skipped, so callers can pass the result of a lookup straight in.
void SetKinematic(Rigidbody* body, bool kinematic) {
    if (body) body->isKinematic = kinematic;
}

}  // namespace

// ---- hooks ----

void VCXEnterExitCar::Start() {
    myTransform = transform();
    // With a player already set this lookup is skipped, so fps, fpsweapons and fpsweap must then
    // have been set as well.
    if (!player) {
        if (Camera* main = Camera::main())
            if (auto* control = main->GetComponent<CameraControl>()) {
                player = control->playerObj;
                fpsweapons = control->weaponObj;
            }
        if (fpsweapons) fpsweap = fpsweapons->GetComponent<PlayerWeapons>();
        if (player) fps = player->GetComponent<FPSPlayer>();
    }
    // Without a radar marker of its own the car borrows the player's first child.
    if (!radarpoint && player && player->transform()->childCount() > 0)
        radarpoint = player->transform()->GetChild(0)->gameObject();
    // Input stays off until delay2 hands it over at the end of getting in.
    if (auto* m = model()) m->canControl = false;
    if (!explosiveobj) explosiveobj = GetComponent<ExplosiveObject>();
    if (!getOutPosition) {
        GameObject* spot = GameObject::Create("Get Out Position");
        // As a child of the car the spot travels with it, 3 units to the negative x side.
        spot->transform()->SetParent(transform(), false);
        spot->transform()->SetLocalPosition(kGetOutOffset);
        spot->transform()->SetLocalRotation(Quaternion::identity);
        getOutPosition = spot->transform();
    }
}

void VCXEnterExitCar::OnEnable() {
    if (modelcar) modelcar->SetActive(false);
    // Needed before PlaceMarkersParked, which moves a marker owned by explosiveobj.
    if (!explosiveobj) explosiveobj = GetComponent<ExplosiveObject>();
    if (mission()) {
        if (extraction) extraction->gameObject()->SetActive(false);
        PlaceMarkersParked();
    }
    StartRoutine("delaykinect", delaykinect());
}

void VCXEnterExitCar::Update() {
    if (!getincar) return;
    // When F was pressed the rest of the frame is skipped, so the player is not put back on the
    // seat.
    if (DesktopKeys()) return;
    if (mission() && fps) {
        if (vanhostages) fps->van1 = true;
        if (flatbedgold) fps->flat1 = true;
        if (extraction) {
            extraction->gameObject()->SetActive(true);
            // During a mission drive both markers are held on the extraction point, guiding the
            // player there; PlaceMarkersParked and GetOut2 bring them back to the car.
            if (itemobjective) itemobjective->transform()->SetPosition(extraction->position());
            if (explosiveobj && explosiveobj->objred)
                explosiveobj->objred->transform()->SetPosition(extraction->position());
        }
    }
    if (player) {
        // Repeated each frame, so any drift from the seat is undone. GetIn starts the player at
        // the car's origin and this raises them by 1.
        player->transform()->SetLocalPosition(kSeat);
        if (auto* capsule = player->GetComponent<CapsuleCollider>()) capsule->isTrigger = true;
    }
    if (fpsweapons) {
        fpsweapons->transform()->SetLocalPosition(kSeat);
        fpsweapons->SetActive(false);
    }
    if (radarpoint && player) {
        // GetIn takes the marker out of its hierarchy, so it no longer follows by itself.
        radarpoint->transform()->SetPosition(player->transform()->position());
        radarpoint->transform()->SetLocalRotation(transform()->localRotation());
    }
    // The test on initialhitpoints also guards the division below: 50 points left of 200 fill a
    // quarter of the bar.
    if (barlife && explosiveobj && explosiveobj->initialhitpoints > 0.0f)
        if (auto* bar = barlife->GetComponent<Image>())
            bar->SetFillAmount(explosiveobj->hitPoints / explosiveobj->initialhitpoints);
}

// ---- getting in ----

void VCXEnterExitCar::PickUpItem() {
    // A player already at the wheel of another car cannot take this one: its camera would be handed over
    // while the player stays seated in the other car.
    if (!getincar && fps && fps->driving) return;
    if (carCamera) {
        // Done even when the player already sits in this car: a repeated use re-aims the camera
        // and then stops at the next test, without running GetIn again.
        if (auto* chase = carCamera->GetComponent<VCXCarCamera>()) chase->playerCar = myTransform;
        carCamera->SetActive(true);
    }
    if (getincar) return;
    getincar = true;
    GetIn();
}

// Seats the player within one call. The controller is enabled here, but canControl stays off until
// delay2 has finished, so the car does not take input yet.
void VCXEnterExitCar::GetIn() {
    getincar = true;
    if (fps && fps->cubecoll) fps->cubecoll->SetActive(false);
    if (modelcar) modelcar->SetActive(true);
    if (explosiveobj) {
        // Either marker is enough to set incar; with neither present the flag is left alone.
        if (explosiveobj->lifebar) {
            explosiveobj->lifebar->SetActive(false);
            explosiveobj->incar = true;
        }
        if (explosiveobj->objred) explosiveobj->incar = true;
    }
    if (iconcar) iconcar->SetActive(false);
    if (fps) {
        fps->driving = true;
        fps->zoomed = false;
        if (fps->flashlight) fps->flashlight->SetActive(false);
        fps->flashlightonbool = false;
        fps->gameObject()->SendMessage("policepursuiton");
        if (CameraControl* control = fps->CameraControlComponent.get()) {
            control->thirdPersonActive = false;
            if (control->VisibleBodyComponent) control->VisibleBodyComponent->gameObject()->SetActive(false);
        }
        fps->crosshairEnabled = false;
    }
    // Keeps physics from moving the player's body on its own while it rides as a child of the car.
    SetKinematic(playerBody(), true);
    StartRoutine("delaycamera", delaycamera());
    VCXCarControllerV2* car = model();
    if (car) car->SetEnabled(true);
    // Freed before the player is parented below, so the marker does not end up under the car.
    if (radarpoint) radarpoint->transform()->SetParent(nullptr, true);
    if (auto* body = GetComponent<Rigidbody>()) {
        // A massfloat of zero or less means the body keeps the mass it has.
        if (car && car->massfloat > 0.0f) body->mass = car->massfloat;
        // A parked car was frozen by delaykinect or delaygetout, and could not drive without this.
        body->isKinematic = false;
        body->constraints = RigidbodyConstraints::None;
    }
    // The seat's capsule turns into a trigger here rather than at the next frame: the physics steps of
    // that frame come first, and a solid capsule inside the car would shove it into the ground.
    if (player)
        if (auto* capsule = player->GetComponent<CapsuleCollider>()) capsule->isTrigger = true;
    for (GameObject* rider : {player.get(), fpsweapons.get()}) {
        if (!rider) continue;
        rider->transform()->SetParent(transform(), true);
        rider->transform()->SetLocalPosition(Vector3::zero);
        rider->transform()->SetLocalRotation(Quaternion::identity);
    }
    if (carCamera)
        if (auto* chase = carCamera->GetComponent<VCXCarCamera>()) chase->SetEnabled(true);
    StartRoutine("delay2", delay2());
    if (auto* config = GetComponent<VCXCarCameraConfig>()) config->SetEnabled(true);
    if (explosiveobj) {
        // A mission car's component is left as it is, here and in GetOut2 alike.
        if (!mission()) explosiveobj->SetEnabled(true);
        explosiveobj->explosiveon = true;
    }
    if (car) car->StartEngine1();
}

// GetIn has already enabled the config, so it is switched off first to make the second enabling a
// real change.
Routine VCXEnterExitCar::delaycamera() {
    co_await WaitForSeconds(kCameraConfigDelay);
    if (auto* config = GetComponent<VCXCarCameraConfig>()) {
        config->SetEnabled(false);
        config->SetEnabled(true);
    }
}

// Moves hearing to the car camera for 0.1 s and back again, with caron set for the same time.
// Driving input comes last, which also arms the keys in DesktopKeys.
Routine VCXEnterExitCar::delay2() {
    VCXCarCamera* chase = carCamera ? carCamera->GetComponent<VCXCarCamera>() : nullptr;
    if (chase) chase->caron = true;
    SwapListeners(true);
    co_await WaitForSeconds(kInputDelay);
    SwapListeners(false);
    if (chase) chase->caron = false;
    if (auto* car = model()) car->canControl = true;
}

// ---- settling ----

Routine VCXEnterExitCar::delaykinect() {
    // Waits one second the first time the car is enabled; later runs skip this.
    if (!initcar) {
        co_await WaitForSeconds(kFirstSettleWait);
        initcar = true;
    }
    // A player who got in while the car settles drives it: the settling then leaves the body alone.
    auto* body = GetComponent<Rigidbody>();
    // An ordinary car falls freely for 2 s, is frozen, and waits 2 s more before its children go
    // to sleep. A mission car is frozen at once where it stands.
    if (!mission()) {
        if (!getincar) SetKinematic(body, false);
        co_await WaitForSeconds(kDropTime);
        if (!getincar) SetKinematic(body, true);
        co_await WaitForSeconds(kFreezeHold);
    } else {
        if (fps) {
            if (vanhostages) fps->van1 = false;
            if (flatbedgold) fps->flat1 = false;
        }
        SetKinematic(body, true);
        gameObject()->SetTag("Usable");
    }
    if (getincar) co_return;
    // Children are left awake while the activation zone has the car. The count test covers cars
    // with fewer than six.
    if (!activated)
        for (int i = 0; i < kSwitchedChildren && i < transform()->childCount(); ++i)
            transform()->GetChild(i)->gameObject()->SetActive(false);
    StoreParkedPose();
}

// ---- getting out ----

void VCXEnterExitCar::GetOut() {
    // The car is set upright just when the player is driving; otherwise it stays as it lies.
    if (fps && fps->driving) SetUprightOnGround();
    // A new exit replaces the steps still pending from an earlier one.
    StopRoutine("delaygetout");
    StartRoutine("delaygetout", delaygetout());
}

// Runs for about 2.1 s: engine off in the first 0.2 s, then the player leaves, is settled twice,
// and the car is frozen. The player is out long before the car is parked.
Routine VCXEnterExitCar::delaygetout() {
    if (VCXCarControllerV2* car = model()) {
        car->SetEnabled(false);
        co_await WaitForSeconds(kExitStep);
        // The controller is enabled again around the engine call, then stays off until the next
        // GetIn.
        car->SetEnabled(true);
        car->KillOrStartEngine();
        co_await WaitForSeconds(kExitStep);
        car->soundoff();
        car->SetEnabled(false);
    }
    // If GetOut2 has already run by another path, the flag is clear and the seating is not undone
    // twice.
    if (getincar) {
        getincar = false;
        GetOut2();
    }
    co_await WaitForSeconds(kExitStep);
    // The player may be back in this car by now: the seat, not the roadside, holds them then.
    Rigidbody* body = playerBody();
    // Each round freezes the player's body, clears its speed and releases it. The first also puts
    // the player back on the exit spot; the second ends with a 1.5 s wait, during which the car
    // can finish its drop.
    for (int settle = 0; settle < 2; ++settle) {
        if (!getincar) SetKinematic(body, true);
        co_await WaitForSeconds(kExitStep);
        if (!getincar && body) {
            body->SetVelocity(Vector3::zero);
            body->isKinematic = false;
            if (settle == 0) StandPlayerOutside();
        }
        co_await WaitForSeconds(settle == 0 ? kExitStep : kExitSettle);
    }
    if (!getincar) {
        // The lift comes before the freeze and the store, so the stored pose is the raised one the
        // car really keeps.
        transform()->SetPosition(transform()->position() + Vector3::up * kParkLift);
        SetKinematic(GetComponent<Rigidbody>(), true);
        StoreParkedPose();
    }
    if (fps) fps->presslight = false;
    if (VCXCarControllerV2* car = model()) car->lightnightcaron = false;
}

// Reverses GetIn. The riders leave the car's hierarchy before they are placed outside, and the
// capsule turns solid after that, so it does not push against the car from within.
void VCXEnterExitCar::GetOut2() {
    getincar = false;
    if (fps && fps->cubecoll) fps->cubecoll->SetActive(true);
    if (mission()) {
        if (fps) {
            if (vanhostages) fps->van1 = false;
            if (flatbedgold) fps->flat1 = false;
        }
        if (extraction) extraction->gameObject()->SetActive(false);
        if (itemobjective) itemobjective->transform()->SetLocalPosition(Vector3::zero);
    }
    if (explosiveobj) {
        if (explosiveobj->lifebar) {
            explosiveobj->lifebar->SetActive(true);
            explosiveobj->incar = false;
        }
        if (explosiveobj->objred) {
            // The marker goes 4 units ahead for a gold truck; a car with both flags counts as the
            // hostage van and gets zero, as in PlaceMarkersParked.
            explosiveobj->objred->transform()->SetLocalPosition(flatbedgold && !vanhostages ? kGoldTruckMarker
                                                                                            : Vector3::zero);
            explosiveobj->incar = false;
        }
    }
    if (fpsweap) {
        if (fpsweap->grenadetouch) fpsweap->grenadetouch->SetActive(true);
        fpsweap->grenadecheck = false;
    }
    if (modelcar) modelcar->SetActive(false);
    if (carCamera)
        if (auto* orbit = carCamera->GetComponent<VCXCameraOrbit>()) orbit->SetEnabled(false);
    // A car with no hit points left gets no icon; one without an explosive component does.
    if (iconcar && (!explosiveobj || explosiveobj->hitPoints > 0.0f)) iconcar->SetActive(true);
    if (fps) {
        fps->driving = false;
        if (CameraControl* control = fps->CameraControlComponent.get()) {
            // GetIn forced first person, so the player's own choice is restored from thirdperson.
            control->thirdPersonActive = fps->thirdperson;
            if (control->VisibleBodyComponent)
                control->VisibleBodyComponent->gameObject()->SetActive(fps->thirdperson);
        }
        fps->crosshairEnabled = true;
    }
    // Hands the body back to physics; delaygetout freezes it again shortly to kill leftover speed.
    SetKinematic(playerBody(), false);
    auto* config = GetComponent<VCXCarCameraConfig>();
    if (config) config->SetEnabled(false);
    if (VCXCarControllerV2* car = model()) car->canControl = false;
    if (radarpoint && player) {
        radarpoint->transform()->SetParent(player->transform(), true);
        radarpoint->transform()->SetLocalPosition(Vector3::zero);
    }
    if (player) player->transform()->SetParent(nullptr, true);
    if (fpsweapons) {
        fpsweapons->transform()->SetParent(nullptr, true);
        fpsweapons->SetActive(true);
    }
    StandPlayerOutside();
    if (carCamera)
        if (auto* chase = carCamera->GetComponent<VCXCarCamera>()) chase->SetEnabled(true);
    if (config) config->SetEnabled(false);
    if (explosiveobj) {
        explosiveobj->explosiveon = false;
        if (!mission()) explosiveobj->SetEnabled(false);
    }
    // Must follow StandPlayerOutside: a solid capsule still inside the car would collide with it.
    if (player)
        if (auto* capsule = player->GetComponent<CapsuleCollider>()) capsule->isTrigger = false;
    if (radarpoint) {
        radarpoint->transform()->SetLocalPosition(Vector3::zero);
        radarpoint->transform()->SetLocalRotation(Quaternion::identity);
    }
}

// ---- helpers ----

// On a desktop F leaves the car and C is the camera button; they act once the car takes input, so the key
// that got the player in does not also get them out.
bool VCXEnterExitCar::DesktopKeys() {
    VCXCarControllerV2* car = model();
    if (!car || !car->canControl) return false;
    if (Input::GetKeyDown(KeyCode::C)) VCXMobileButtons::NextCamera();
    // C lets the frame run on, while F returns true and makes Update stop there.
    if (!Input::GetKeyDown(KeyCode::F)) return false;
    VCXMobileButtons::LeaveCar();
    return true;
}

VCXCarControllerV2* VCXEnterExitCar::model() const {
    return GetComponent<VCXCarControllerV2>();
}

// Null both without a player and without a body on it, so callers check or go through
// SetKinematic.
Rigidbody* VCXEnterExitCar::playerBody() const {
    return player ? player->GetComponent<Rigidbody>() : nullptr;
}

void VCXEnterExitCar::PlaceMarkersParked() {
    if (itemobjective) itemobjective->transform()->SetLocalPosition(Vector3::zero);
    if (explosiveobj && explosiveobj->objred)
        explosiveobj->objred->transform()->SetLocalPosition(vanhostages ? Vector3::zero : kGoldTruckMarker);
}

// Records the pose on the controller. Called once the car has come to rest and been frozen, so
// that a pose in mid-fall is not stored.
void VCXEnterExitCar::StoreParkedPose() {
    if (VCXCarControllerV2* car = model()) {
        car->carpos = transform()->position();
        car->carrot = transform()->eulerAngles();
    }
}

// Upright, and dropped from a little above the ground under child 0. With no ground found below, the car
// keeps its height rather than jumping to a fixed one.
void VCXEnterExitCar::SetUprightOnGround() {
    // Comes before the ray, whose direction depends on the car's rotation. The heading is dropped
    // too: the car ends up facing along world z.
    transform()->SetRotation(Quaternion::identity);
    const Transform* probe = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    RaycastHit hit;
    const Vector3 p = transform()->position();
    // Looks up to 1000 units down at the Default layer. Ground at height 12 puts the car at 17,
    // with x and z unchanged.
    if (Physics::Raycast(probe->position(), -probe->up(), hit, kExitProbeLength,
                         Layers::GetMask({"Default"})))
        transform()->SetPosition(Vector3(p.x, hit.point.y + kExitDropHeight, p.z));
}

void VCXEnterExitCar::StandPlayerOutside() {
    // Without an exit spot both riders stay where they are.
    if (!getOutPosition) return;
    for (GameObject* rider : {player.get(), fpsweapons.get()}) {
        if (!rider) continue;
        rider->transform()->SetPosition(getOutPosition->position());
        rider->transform()->SetRotation(getOutPosition->rotation());
    }
}

// The two listeners get opposite states, so with both present one of them hears at a time. A
// missing listener is skipped and the other is still switched.
void VCXEnterExitCar::SwapListeners(bool toCar) {
    if (!carCamera) return;
    auto* chase = carCamera->GetComponent<VCXCarCamera>();
    if (chase && chase->camplayer)
        if (auto* own = chase->camplayer->GetComponent<AudioListener>()) own->SetEnabled(!toCar);
    if (carCamera->transform()->childCount() > 0)
        if (auto* ear = carCamera->transform()->GetChild(0)->gameObject()->GetComponent<AudioListener>())
            ear->SetEnabled(toCar);
}
