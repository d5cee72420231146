/*
 * Each frame turns the action key into a request to the vehicle handler, passes changes of the
 * motorbike keys on as virtual button events, and rewrites the hint line. The switch itself
 * belongs to the handler: getting in raises a flag on it, getting out calls its leave check.
 * Requests and hints both rely on the handler's lastVehicleNear, which can still name a vehicle
 * the character has walked away from, so a distance test guards it while the character is on foot.
 */
#include "game/framework/vehicles/RideTestControls.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Input.h"
#include "engine/ui/Text.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/KeyActionManager.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/ManageableVehicle.h"
#include "game/framework/vehicles/VehicleHandler.h"

REGISTER_COMPONENT(RideTestControls, Behaviour) {
    FIELDS(hintText);
}

namespace {

// Matched by index with kBikeKeys and heldButtons_: entry 0 ties Accel to W, entry 3 ties Right to
// D. A change to one array must be made in all three.
const char* const kBikeButtons[4] = {"Accel", "Brake", "Left", "Right"};
const KeyCode kBikeKeys[4] = {KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D};

// The killer trigger that makes a vehicle near has no exit, so the key only takes a vehicle within this
// reach.
constexpr float kReach = 8.0f;

// Measures in a straight line, height included, between the character and the parked body. Exactly
// 8 units still counts; a missing character or Impostor counts as out of reach.
bool WithinReach(const ::ManageableVehicle& vehicle) {
    if (!MainCharacter::Singleton || !vehicle.Impostor) return false;
    const Vector3 gap = MainCharacter::Singleton->transform()->position() - vehicle.Impostor->position();
    return gap.magnitude() <= kReach;
}

// Any type without a case of its own is described as a car.
const char* KindName(::ManageableVehicle::VehicleType type) {
    switch (type) {
        case ::ManageableVehicle::VehicleType::motorbike:
            return "motorbike";
        case ::ManageableVehicle::VehicleType::copter:
            return "helicopter";
        case ::ManageableVehicle::VehicleType::plane:
            return "plane";
        default:
            return "car";
    }
}

}  // namespace

void RideTestControls::Update() {
    // Falls back to F when the scene has no key manager.
    const KeyCode action = KeyActionManager::Singleton ? KeyActionManager::Singleton->actionKey : KeyCode::F;
    if (Input::GetKeyDown(action)) RequestSwitch();
    PressBikeButtons();
    ShowHint();
}

void RideTestControls::RequestSwitch() {
    ::VehicleHandler* handler = VehicleHandler::Singleton.get();
    // A vehicle must be recorded as near even for getting out, because this check comes before the
    // inside test.
    if (!handler || !handler->lastVehicleNear) return;
    if (handler->InsideVehicle()) {
        ::ManageableVehicle* vehicle = handler->lastUsedVehicle.get();
        // The character is moved before the handler is told, so it already stands at the free spot
        // when the leave check runs.
        if (vehicle && MainCharacter::Singleton)
            MainCharacter::Singleton->transform()->SetPosition(vehicle->GetAvailablePosition());
        handler->CheckIfWeHaveToLeaveThisVehicle(vehicle);
        return;
    }
    // The handler switches in a frame with this flag set; getting in has no request of its own.
    if (WithinReach(*handler->lastVehicleNear))
        handler->forceToLeaveVehicleThisFrameWithoutNoRepositioning = true;
}

void RideTestControls::PressBikeButtons() {
    for (int i = 0; i < 4; ++i) {
        const bool held = Input::GetKey(kBikeKeys[i]);
        // Just changes go through: W held for 100 frames sends one button-down on the first and
        // one button-up when it is released.
        if (held == heldButtons_[i]) continue;
        heldButtons_[i] = held;
        if (held)
            ZORCrossPlatformInputManager::SetButtonDown(kBikeButtons[i]);
        else
            ZORCrossPlatformInputManager::SetButtonUp(kBikeButtons[i]);
    }
}

void RideTestControls::ShowHint() {
    if (!hintText) return;
    ::VehicleHandler* handler = VehicleHandler::Singleton.get();
    std::string hint;
    // Inside a vehicle the distance test is skipped and the controls are listed by vehicle type; a
    // car gets the first line alone.
    if (handler && handler->InsideVehicle() && handler->lastVehicleNear) {
        hint = std::string("F: get out of the ") + KindName(handler->lastVehicleNear->vehicleType);
        switch (handler->lastVehicleNear->vehicleType) {
            case ::ManageableVehicle::VehicleType::motorbike:
                hint += "\nW/S throttle and brake, A/D steer, Shift power shift";
                break;
            case ::ManageableVehicle::VehicleType::copter:
                hint += "\nW/S engine up and down, arrows and A/D the stick";
                break;
            case ::ManageableVehicle::VehicleType::plane:
                hint += "\nSpace throttle, Left Alt less, W/S pitch, A/D roll";
                break;
            default:
                break;
        }
    } else if (handler && handler->lastVehicleNear && WithinReach(*handler->lastVehicleNear)) {
        hint = std::string("F: take the ") + KindName(handler->lastVehicleNear->vehicleType);
    } else {
        // Also shown when there is no handler, or when the last near vehicle is more than 8 units
        // away.
        hint = "Walk up to the motorbike, the helicopter, the plane or the car";
    }
    hintText->text = hint;
}
