#include "game/framework/vehicles/CarStats.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_COMPONENT(CarStats, Behaviour) {
    FIELDS(numWayPointsPassed, carController, lastDistanceToTargetSaved, wrongWayCounter);
}
