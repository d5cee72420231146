#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/city/traffic/GenericTrafficVehiclePool.h"
#include "game/framework/foundation/BasicDefines.h"

class GenericTrafficVehicle;
class TrafficPathSpline;
class TrafficVehiclePathPoint;

// A traffic lane: spline through its points, with vehicle slots.
class TrafficVehiclePath : public ::Behaviour {
  public:
    static inline int PATH_INDEX = 0;
    // Every pool of the scene, shared by all lanes.
    static inline std::vector<std::unique_ptr<::GenericTrafficVehiclePool>> GenericTrafficVehiclePoolList;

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

    void Start() override;
    void OnDestroy() override;

    void CreatePathSpline(bool firstTime);
    // A free copy from a randomly drawn pool of this lane's templates; none when every copy is out.
    ::GenericTrafficVehicle* GetFreeGenericTrafficVehiclePool(bool showDebug);
    static std::vector<std::unique_ptr<::GenericTrafficVehiclePool>>& ShuffleGenericTrafficVehiclePoolList(
        std::vector<std::unique_ptr<::GenericTrafficVehiclePool>>& list);
    // Moves the lane object to the centroid of its points without moving them.
    void CalculateCentroid();

  private:
    void CollectPoints();
    void TakeTemplates();
    void TakeTemplate(::GenericTrafficVehicle* template_);
};
