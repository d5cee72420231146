#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/BasicDefines.h"

class GenericTrafficVehicle;
class GenericTrafficVehiclePool;
class TrafficPathSpline;
class TrafficVehiclePathPoint;

// A traffic lane: spline through its points, with vehicle slots.
class TrafficVehiclePath : public ::Behaviour {
  public:
    static inline int PATH_INDEX = 0;
    // Every pool of the scene, shared by all lanes.
    static inline std::vector<::GenericTrafficVehiclePool*> GenericTrafficVehiclePoolList;

    // Number of slots on this lane.
    int pathVehicledensity = 4;
    bool closedPath = true;
    float CarsSpeedMultiplier = 1.0f;
    bool recalculatePathPivotUsingChildPoints = true;
    bool seeExperimentalOptions = false;
    bool useTrafficRoadComponent = false;
    bool useStepSplinePoints = false;
    int subStepPointsNumber = 40;
    float splinePrecission = 1.0f;
    bool showDebugStepPoints = false;
    bool taxicath = false;
    std::vector<Ref<::GenericTrafficVehicle>> TrafficVehicleTemplateList;
    bool bidirectional = false;
    std::vector<Ref<::TrafficVehiclePathPoint>> NormalTrafficVehiclePathPointList;
    std::vector<Ref<::TrafficVehiclePathPoint>> SpecialTrafficVehiclePathPointList;
    Ref<::TrafficPathSpline> TrafficPathSpline;
    Vector3 lastCentroid = foundation::BasicDefines::TOO_FAR_POSITION;
};
