/*
 * Declares a show handler for vehicles under a single container, with an index into a list of
 * transforms as its selection.
 */
#pragma once

#include <string>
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

    void Start() override;
    void Update() override;

    // Both button methods only raise a flag and leave actualVehicleIndex alone, so a press by
    // itself changes no selection.
    void GoToLeft() { toLeft = true; }
    void GoToRight() { toRight = true; }
    void HandleAll();
    ::Transform* GetTransformInChildsByName(::Transform* mainTransform, const std::string& name);
    void AddRotatorToWheelByName(::Transform* vehicleTransform, const std::string& name);
};

}  // namespace showroom_sportscarpack
