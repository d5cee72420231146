#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// One waypoint of a circuit.
class WayPoint : public ::Behaviour {
  public:
    int index = -1;
    bool isACheckPoint = false;
    bool hideAnyway = false;
    bool showAnyway = false;
    Ref<::WayPoint> nextWayPoint;
    Vector3 realDirection;
};
