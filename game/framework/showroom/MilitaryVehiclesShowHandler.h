#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Showroom of bikes, planes and quads.
class MilitaryVehiclesShowHandler : public ::Behaviour {
  public:
    Ref<::Transform> Bikes_Container;
    Ref<::Transform> Planes_Container;
    Ref<::Transform> Quads_Container;
    int actualVehicleIndex = 0;
    std::vector<Ref<::Transform>> VehicleList;
    bool toLeft = false;
    bool toRight = false;
};
