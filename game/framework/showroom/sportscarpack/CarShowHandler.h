#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

namespace showroom_sportscarpack {

// Showroom of the sports-car pack.
class CarShowHandler : public ::Behaviour {
  public:
    Ref<::Transform> SportCars_Container;
    int actualVehicleIndex = 0;
    std::vector<Ref<::Transform>> VehicleList;
    bool toLeft = false;
    bool toRight = false;
};

}  // namespace showroom_sportscarpack
