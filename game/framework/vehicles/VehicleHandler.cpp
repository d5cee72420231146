/*
 * Puts the framework character into a vehicle and takes it out again through one toggle, run from
 * Update. lastVehicleNear names the vehicle the toggle acts on, and the force flag asks for it.
 * Update performs the switch first, then sets the HUD panels from the new state, records the
 * vehicle in lastUsedVehicle and drops the flag. lastUsedVehicle outlives lastVehicleNear, so the
 * vehicle just left is still known.
 */
#include "game/framework/vehicles/VehicleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Debug.h"
#include "engine/ui/Image.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/MainHUD.h"
#include "game/framework/foundation/GenericObjectBase.h"
#include "game/framework/foundation/GenericVehicleCamera.h"
#include "game/framework/foundation/GenericVehicleController.h"
#include "game/framework/vehicles/ManageableVehicle.h"

REGISTER_COMPONENT(VehicleHandler, Behaviour) {
    FIELDS(superSpeedCars, insideVehicle, lastVehicleNear, lastUsedVehicle, VehicleCamera, EnterVehicleButton,
           forceToLeaveVehicleThisFrameWithoutNoRepositioning);
}

namespace {

// A character leaving the detector while driving is put this far to the handler's right of the vehicle.
constexpr float kLeaveNearRight = 9.0f;
// A follow step this long lands the camera on its wanted pose at once.
constexpr float kCameraSnap = 9999.0f;

bool IsAirVehicle(const ::ManageableVehicle& vehicle) {
    return vehicle.vehicleType == ::ManageableVehicle::VehicleType::copter ||
           vehicle.vehicleType == ::ManageableVehicle::VehicleType::plane;
}

}  // namespace

// ---- hooks ----

void VehicleHandler::Awake() {
    Singleton = this;
    for (::Transform* child : transform()->children()) {
        // Passing true takes in inactive objects too. The first child holding a camera ends the
        // search, so child order decides between several.
        if (auto* camera = child->gameObject()->GetComponentInChildren<::GenericVehicleCamera>(true)) {
            VehicleCamera = camera;
            break;
        }
    }
    if (VehicleCamera)
        VehicleCamera->gameObject()->SetActive(false);
    else
        Debug::Log("WARNING: There is no VehicleCamera as a child");
}

void VehicleHandler::OnDestroy() {
    // A newer handler may have taken over Singleton in its Awake; destroying an older one must not
    // clear that.
    if (Singleton.get() == this) Singleton = nullptr;
}

void VehicleHandler::Update() {
    ::MainCharacter* character = MainCharacter::Singleton.get();
    ::MainHUD* hud = MainHUD::Singleton.get();
    // Returning here leaves the force flag raised, so the request waits for a frame that has the
    // character, the HUD and its buttons.
    if (!character || !hud || !hud->PlayerButtons) return;
    ::Transform* button = hud->PlayerButtons->transform()->Find("EnterVehicleButton");
    EnterVehicleButton = button ? button->gameObject() : nullptr;
    // SwitchVehicle uses lastVehicleNear unchecked, so this test is its precondition. A request
    // with no vehicle near is dropped at the end of the frame.
    if (forceToLeaveVehicleThisFrameWithoutNoRepositioning && lastVehicleNear)
        SwitchVehicle(*character, *hud);
    UpdatePanels(*hud);
    KeepLastUsedVehicleWorking();
    forceToLeaveVehicleThisFrameWithoutNoRepositioning = false;
}

// ---- public operations ----

void VehicleHandler::NewVehicleNear(::ManageableVehicle* vehicle) {
    lastVehicleNear = vehicle;
}

void VehicleHandler::LeaveVehicleNear() {
    // Repositioning applies to a driving character; one on foot stays where it is. With the
    // vehicle at (10, 0, 0) and the handler's right along x, the spot is (19, 0, 0).
    if (insideVehicle && lastVehicleNear && MainCharacter::Singleton) {
        const Vector3 spot =
            lastVehicleNear->transform()->position() + kLeaveNearRight * transform()->right();
        ::MainCharacter* character = MainCharacter::Singleton.get();
        character->transform()->SetPosition(spot);
        // The rigid body is sent to the same spot, so that physics does not hold on to the old
        // one.
        if (auto* body = character->GetComponent<::Rigidbody>()) body->MovePosition(spot);
    }
    lastVehicleNear = nullptr;
}

// Only a vehicle being driven is left: asked about a vehicle the character merely stands near, the switch
// would seat the character in it instead.
bool VehicleHandler::CheckIfWeHaveToLeaveThisVehicle(::ManageableVehicle* vehicle) {
    // A null argument also ends here, since lastUsedVehicle is known to be set by the time the two
    // are compared.
    if (!insideVehicle || !lastUsedVehicle || lastUsedVehicle.get() != vehicle) return false;
    forceToLeaveVehicleThisFrameWithoutNoRepositioning = true;
    return true;
}

// ---- helpers ----

void VehicleHandler::SwitchVehicle(::MainCharacter& character, ::MainHUD& hud) {
    // Flipped first: everything below reads insideVehicle as the new state.
    insideVehicle = !insideVehicle;
    ::ManageableVehicle* vehicle = lastVehicleNear.get();
    vehicle->SetInsideVehicle(insideVehicle, "weWantToEnterOrLeaveVehicle");
    ::GenericVehicleController* controller = vehicle->GetVehicleController();
    if (controller) controller->useSuperEasySettings = superSpeedCars;
    if (VehicleCamera) {
        GameObject* cameraObject = VehicleCamera->gameObject();
        // The camera jumps to its pose when it is switched on or off, not when it already had the
        // right state. The controller is assigned before that jump.
        const bool changed = cameraObject->activeSelf() != insideVehicle;
        cameraObject->SetActive(insideVehicle);
        VehicleCamera->vehicleController = controller;
        if (changed) VehicleCamera->NormalUpdate(kCameraSnap);
    }
    // The forced case has already put the character where it leaves.
    character.gameObject()->SetActive(!insideVehicle);
    hud.crosshairAllowed = !insideVehicle;
    // Forgets the vehicle just left, so another forced switch does nothing until a vehicle is
    // reported near again.
    if (!insideVehicle) lastVehicleNear = nullptr;
}

void VehicleHandler::UpdatePanels(::MainHUD& hud) {
    hud.PlayerButtons->SetActive(!insideVehicle);
    if (EnterVehicleButton)
        if (auto* image = EnterVehicleButton->GetComponent<::Image>())
            image->SetEnabled(!insideVehicle && lastVehicleNear);
    // Also guards the vehicleType reads below, which are skipped when no vehicle is near.
    const bool drivingNear = insideVehicle && lastVehicleNear;
    if (hud.CarButtons)
        hud.CarButtons->SetActive(drivingNear &&
                                  lastVehicleNear->vehicleType == ::ManageableVehicle::VehicleType::car);
    if (hud.AirButtons) hud.AirButtons->SetActive(drivingNear && IsAirVehicle(*lastVehicleNear));
}

void VehicleHandler::KeepLastUsedVehicleWorking() {
    // After a switch out lastVehicleNear is already null, so lastUsedVehicle keeps the value from
    // an earlier frame.
    if (lastVehicleNear) lastUsedVehicle = lastVehicleNear;
    if (!lastUsedVehicle) return;
    if (auto* working = lastUsedVehicle->GetComponent<::GenericObjectBase>())
        working->temporalInfiniteWorkingDistance = true;
}
