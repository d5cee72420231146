#include "game/framework/vehicles/CarManager.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/WayPoint.h"

REGISTER_COMPONENT(CarManager, Behaviour) {
    type.Field("automaticAcceleration", &CarManager::automaticAcceleration)
        .Field("createAccurarateWaypoints", &CarManager::createAccurarateWaypoints)
        .Field("inputDirectionalSensitivity", &CarManager::inputDirectionalSensitivity)
        .Field("wayPointList", &CarManager::wayPointList);
}
