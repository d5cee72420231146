#include "game/framework/vehicles/CarStats.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_COMPONENT(CarStats, Behaviour) {
    type.Field("numWayPointsPassed", &CarStats::numWayPointsPassed)
        .Field("carController", &CarStats::carController)
        .Field("lastDistanceToTargetSaved", &CarStats::lastDistanceToTargetSaved)
        .Field("wrongWayCounter", &CarStats::wrongWayCounter);
}
