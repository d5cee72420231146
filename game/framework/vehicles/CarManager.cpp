#include "game/framework/vehicles/CarManager.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/WayPoint.h"

REGISTER_COMPONENT(CarManager, Behaviour) {
    FIELDS(automaticAcceleration, createAccurarateWaypoints, inputDirectionalSensitivity, wayPointList);
}
