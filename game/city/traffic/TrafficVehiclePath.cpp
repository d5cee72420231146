#include "game/city/traffic/TrafficVehiclePath.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficPathSpline.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"

REGISTER_COMPONENT(TrafficVehiclePath, Behaviour) {
    type.Field("pathVehicledensity", &TrafficVehiclePath::pathVehicledensity)
        .Field("closedPath", &TrafficVehiclePath::closedPath)
        .Field("CarsSpeedMultiplier", &TrafficVehiclePath::CarsSpeedMultiplier)
        .Field("recalculatePathPivotUsingChildPoints",
               &TrafficVehiclePath::recalculatePathPivotUsingChildPoints)
        .Field("seeExperimentalOptions", &TrafficVehiclePath::seeExperimentalOptions)
        .Field("useTrafficRoadComponent", &TrafficVehiclePath::useTrafficRoadComponent)
        .Field("useStepSplinePoints", &TrafficVehiclePath::useStepSplinePoints)
        .Field("subStepPointsNumber", &TrafficVehiclePath::subStepPointsNumber)
        .Field("splinePrecission", &TrafficVehiclePath::splinePrecission)
        .Field("showDebugStepPoints", &TrafficVehiclePath::showDebugStepPoints)
        .Field("taxicath", &TrafficVehiclePath::taxicath)
        .Field("TrafficVehicleTemplateList", &TrafficVehiclePath::TrafficVehicleTemplateList)
        .Field("bidirectional", &TrafficVehiclePath::bidirectional)
        .Field("NormalTrafficVehiclePathPointList", &TrafficVehiclePath::NormalTrafficVehiclePathPointList)
        .Field("SpecialTrafficVehiclePathPointList", &TrafficVehiclePath::SpecialTrafficVehiclePathPointList)
        .Field("TrafficPathSpline", &TrafficVehiclePath::TrafficPathSpline)
        .Field("lastCentroid", &TrafficVehiclePath::lastCentroid);
}
