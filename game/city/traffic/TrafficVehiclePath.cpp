#include "game/city/traffic/TrafficVehiclePath.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficPathSpline.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"

REGISTER_COMPONENT(TrafficVehiclePath, Behaviour) {
    FIELDS(pathVehicledensity, closedPath, CarsSpeedMultiplier, recalculatePathPivotUsingChildPoints,
           seeExperimentalOptions, useTrafficRoadComponent, useStepSplinePoints, subStepPointsNumber,
           splinePrecission, showDebugStepPoints, taxicath, TrafficVehicleTemplateList, bidirectional,
           NormalTrafficVehiclePathPointList, SpecialTrafficVehiclePathPointList, TrafficPathSpline,
           lastCentroid);
}
