#include "game/city/traffic/CarTrafficVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/CarController.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(CarTrafficVehicle, GenericTrafficVehicle) {
    FIELDS(carController, Real, Impostor, ImpostorCarBody, firstDetectionTime, destroyon, carrun, claxon, car,
           damagecar, playerObj, fps, myTransform, move, returnon);
}

// minimal until the traffic lands
namespace {
constexpr float kRecoveryDelay = 3.0f;
constexpr int kRecoveredHits = 15;
}  // namespace

void CarTrafficVehicle::Initdelay() {
    StartRoutine(RecoverLater());
}

Routine CarTrafficVehicle::RecoverLater() {
    co_await WaitForSeconds(kRecoveryDelay);
    claxon = carrun = move = destroyon = false;
    damagecar = kRecoveredHits;
}
// end minimal until the traffic lands
