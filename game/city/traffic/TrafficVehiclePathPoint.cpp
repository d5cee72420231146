#include "game/city/traffic/TrafficVehiclePathPoint.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficVehiclePath.h"

REGISTER_ENUM(TrafficVehiclePathPoint::cType, "normal", "special");
REGISTER_COMPONENT(TrafficVehiclePathPoint, GenericPathPoint) {
    FIELDS(index, probability, type, trafficVehicleNumberPerPoint, LinkedNormalPathPoint,
           LinkedNormalPathPointReverse, LinkedSpecialTrafficVehiclePathPointList, linkedPath, debug,
           linkedGenericTrafficVehicle, LinkedTotalTrafficVehiclePathPointList, totalProbability, isEmpty,
           timeBeforeAllowChanges, basePosition);
}
