#include "game/city/traffic/TrafficVehiclePathPoint.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficVehiclePath.h"

REGISTER_ENUM(TrafficVehiclePathPoint::cType, "normal", "special");
REGISTER_COMPONENT(TrafficVehiclePathPoint, GenericPathPoint) {
    type.Field("index", &TrafficVehiclePathPoint::index)
        .Field("probability", &TrafficVehiclePathPoint::probability)
        .Field("type", &TrafficVehiclePathPoint::type)
        .Field("trafficVehicleNumberPerPoint", &TrafficVehiclePathPoint::trafficVehicleNumberPerPoint)
        .Field("LinkedNormalPathPoint", &TrafficVehiclePathPoint::LinkedNormalPathPoint)
        .Field("LinkedNormalPathPointReverse", &TrafficVehiclePathPoint::LinkedNormalPathPointReverse)
        .Field("LinkedSpecialTrafficVehiclePathPointList",
               &TrafficVehiclePathPoint::LinkedSpecialTrafficVehiclePathPointList)
        .Field("linkedPath", &TrafficVehiclePathPoint::linkedPath)
        .Field("debug", &TrafficVehiclePathPoint::debug)
        .Field("linkedGenericTrafficVehicle", &TrafficVehiclePathPoint::linkedGenericTrafficVehicle)
        .Field("LinkedTotalTrafficVehiclePathPointList",
               &TrafficVehiclePathPoint::LinkedTotalTrafficVehiclePathPointList)
        .Field("totalProbability", &TrafficVehiclePathPoint::totalProbability)
        .Field("isEmpty", &TrafficVehiclePathPoint::isEmpty)
        .Field("timeBeforeAllowChanges", &TrafficVehiclePathPoint::timeBeforeAllowChanges)
        .Field("basePosition", &TrafficVehiclePathPoint::basePosition);
}
