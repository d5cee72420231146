/*
 * Declares a vehicle showroom whose three containers feed a single list, so one index runs through
 * all the kinds. Button presses wait in flags until the next step, and wheel helpers are offered
 * beside the selection.
 */
#pragma once

#include <string>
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
    // Gathered once by Start; children added to a container later do not appear.
    std::vector<Ref<::Transform>> VehicleList;
    bool toLeft = false;
    bool toRight = false;

    void Start() override;
    void Update() override;

    void GoToLeft() { toLeft = true; }
    void GoToRight() { toRight = true; }
    void HandleAll();
    ::Transform* GetTransformInChildsByName(::Transform* mainTransform, const std::string& name);
    void AddRotatorToWheelByName(::Transform* vehicleTransform, const std::string& name);
};
