/*
 * Borrows the other thrower's ball factory at start and asks for the pedestrian killer too, so
 * both tools use the same mass and damage.
 */
#include "game/city/traffic/GenericTrafficVehicleAndPedsKillerThrower.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicleKillerThrower.h"

REGISTER_COMPONENT(GenericTrafficVehicleAndPedsKillerThrower, traffic::GenericObject) {
    FIELDS(objetctsToThrowList, actualIndex);
}

void GenericTrafficVehicleAndPedsKillerThrower::StartExtended() {
    objetctsToThrowList = ::GenericTrafficVehicleKillerThrower::MakeBalls(true);
}
