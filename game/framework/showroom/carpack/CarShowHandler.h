/*
 * Declares the car pack's show handler. Start fills one vehicle list from three containers, the
 * button methods raise a flag, and HandleAll, run on each Update, passes flags, index and list on
 * to the shared selection step.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

namespace showroom_carpack {

// Showroom of the car pack.
class CarShowHandler : public ::Behaviour {
  public:
    Ref<::Transform> Vehicle_4x4_Container;
    Ref<::Transform> Vehicle_Car_Container;
    Ref<::Transform> Vehicle_Van_Container;
    int actualVehicleIndex = 0;
    std::vector<Ref<::Transform>> VehicleList;
    bool toLeft = false;
    bool toRight = false;

    void Start() override;
    void Update() override;

    // Only asks for a change; actualVehicleIndex is not touched until HandleAll runs.
    void GoToLeft() { toLeft = true; }
    void GoToRight() { toRight = true; }
    void HandleAll();
    ::Transform* GetTransformInChildsByName(::Transform* mainTransform, const std::string& name);
    void AddRotatorToWheelByName(::Transform* vehicleTransform, const std::string& name);
};

}  // namespace showroom_carpack
