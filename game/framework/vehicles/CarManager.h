/*
 * Declares the component that holds the ring of waypoints and looks up a car's current one. Start
 * fills and links wayPointList and sets Singleton, so users should read them after it has run.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CarController;
class WayPoint;

// The circuit of the framework cars.
class CarManager : public ::Behaviour {
  public:
    static inline Ref<::CarManager> Singleton;

    bool automaticAcceleration = false;
    bool createAccurarateWaypoints = true;
    float inputDirectionalSensitivity = 1.0f;
    std::vector<Ref<::WayPoint>> wayPointList;

    // Hook for subclasses, called at the end of Start, when wayPointList is filled and linked.
    virtual void Load() {}

    const std::vector<Ref<::WayPoint>>& GetWayPointList() const { return wayPointList; }
    // The entry at the car's current waypoint index, or none.
    ::WayPoint* GetActualWayPointTargetByCarController(const ::CarController* car) const;

    void Start() override;

  private:
    std::vector<::WayPoint*> SceneWayPointsInOrder() const;
    void CreateAccurateWayPoints(const std::vector<::WayPoint*>& ordered);
    void LinkWayPoints();
};
