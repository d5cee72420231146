/*
 * Holds the links and weights of a lane point. The links to the next point and the branches are
 * the input; the combined list and its total are derived from them in Awake and feed the weighted
 * draw.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericPathPoint.h"

class GenericTrafficVehicle;
class TrafficVehiclePath;

// One point of a traffic lane.
class TrafficVehiclePathPoint : public ::GenericPathPoint {
  public:
    enum class cType { normal, special };

    int index = 0;
    // A relative weight, not a percentage: next to a branch of 50, a point of 100 is drawn two
    // times in three.
    int probability = 100;
    ::TrafficVehiclePathPoint::cType type = ::TrafficVehiclePathPoint::cType::normal;
    int trafficVehicleNumberPerPoint = 1;
    Ref<::TrafficVehiclePathPoint> LinkedNormalPathPoint;
    Ref<::TrafficVehiclePathPoint> LinkedNormalPathPointReverse;
    std::vector<Ref<::TrafficVehiclePathPoint>> LinkedSpecialTrafficVehiclePathPointList;
    // Set by the lane when it collects its child points.
    Ref<::TrafficVehiclePath> linkedPath;
    bool debug = false;
    Ref<::GenericTrafficVehicle> linkedGenericTrafficVehicle;
    // Rebuilt by Awake: the next normal point first, then the branches, without null links.
    std::vector<Ref<::TrafficVehiclePathPoint>> LinkedTotalTrafficVehiclePathPointList;
    int totalProbability = 0;
    bool isEmpty = true;
    float timeBeforeAllowChanges = 2.0f;
    Vector3 basePosition;

    void Awake() override;
    void Start() override;

    bool IsEmpty() const { return isEmpty; }
    // A weighted draw among the next point and the branch points; none when there is neither.
    ::TrafficVehiclePathPoint* GetRandomPathPoint();
};
