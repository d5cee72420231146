#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CarController;
class GameObject;

// One waypoint of a circuit.
class WayPoint : public ::Behaviour {
  public:
    int index = -1;
    bool isACheckPoint = false;
    bool hideAnyway = false;
    bool showAnyway = false;
    Ref<::WayPoint> nextWayPoint;
    Vector3 realDirection;

    Vector3 GetRealDirection() const { return realDirection; }
    void SetNextWayPoint(::WayPoint* next);
    // Circuit progress for whatever entered the waypoint's trigger.
    void NewObjectDetected(::GameObject* object);
    void NewControlledCarDetected(::CarController* car);

    void Update() override;
};
