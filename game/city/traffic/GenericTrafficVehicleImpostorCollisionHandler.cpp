/*
 * Switches the simple body's box collider on and off in a one-second cycle while the player is on
 * foot. Enabling the body turns the box off and, for cars but not taxis, starts the routine. The
 * routine ends once the player is found riding or driving, and the next enabling starts it again.
 */
#include "game/city/traffic/GenericTrafficVehicleImpostorCollisionHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/city/traffic/BasicFunctions.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(GenericTrafficVehicleImpostorCollisionHandler, Behaviour) {
    FIELDS(playerObj);
    METHODS(BlockWalkingPlayer);
}

namespace {

constexpr float kHalfPeriod = 0.5f;

}  // namespace

void GenericTrafficVehicleImpostorCollisionHandler::Start() {
    if (!playerObj) playerObj = traffic::BasicFunctions::GetPlayerThroughMainCamera();
}

void GenericTrafficVehicleImpostorCollisionHandler::OnEnable() {
    SetBox(false);
    GenericTrafficVehicle* vehicle = traffic::BasicFunctions::GetParentTrafficGenericVehicle(transform());
    if (vehicle && !vehicle->IsTaxi()) StartRoutine("BlockWalkingPlayer", BlockWalkingPlayer());
}

Routine GenericTrafficVehicleImpostorCollisionHandler::BlockWalkingPlayer() {
    do {
        co_await WaitForSeconds(kHalfPeriod);
        // The player may have entered a vehicle during the wait, so the state is read again before
        // the box turns solid.
        if (PlayerOnFoot()) SetBox(true);
        co_await WaitForSeconds(kHalfPeriod);
        // This is unconditional, so the routine ends with the box off whichever way the loop check
        // goes.
        SetBox(false);
    } while (PlayerOnFoot());
}

bool GenericTrafficVehicleImpostorCollisionHandler::PlayerOnFoot() const {
    const FPSPlayer* fps = playerObj ? playerObj->GetComponent<FPSPlayer>() : nullptr;
    // A player that was not found counts as on foot, so the cycle goes on without one.
    return !fps || (!fps->ontaxi && !fps->driving);
}

void GenericTrafficVehicleImpostorCollisionHandler::SetBox(bool on) {
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(on);
}
