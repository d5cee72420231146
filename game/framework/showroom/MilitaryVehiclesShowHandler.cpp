/*
 * Joins three vehicle containers into one list at start, sets the wheels found there spinning, and
 * then steps the selection each frame. The two lookup methods only forward to the shared code.
 */
#include "game/framework/showroom/MilitaryVehiclesShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/showroom/ShowSelection.h"

REGISTER_COMPONENT(MilitaryVehiclesShowHandler, Behaviour) {
    FIELDS(Bikes_Container, Planes_Container, Quads_Container, actualVehicleIndex, VehicleList, toLeft,
           toRight);
    METHODS(GoToLeft, GoToRight, HandleAll);
}

void MilitaryVehiclesShowHandler::Start() {
    // This order fixes the indices: with two bikes, one plane and two quads, index 2 is the plane.
    // An unset container is skipped.
    showroom::ShowSelection::Collect({Bikes_Container.get(), Planes_Container.get(), Quads_Container.get()},
                                     VehicleList);
    // Needs the filled list, so it follows Collect.
    showroom::ShowSelection::SpinWheels(VehicleList);
    HandleAll();
}

void MilitaryVehiclesShowHandler::Update() {
    HandleAll();
}

void MilitaryVehiclesShowHandler::HandleAll() {
    showroom::ShowSelection::Step(actualVehicleIndex, toLeft, toRight, VehicleList);
}

::Transform* MilitaryVehiclesShowHandler::GetTransformInChildsByName(::Transform* mainTransform,
                                                                     const std::string& name) {
    return showroom::ShowSelection::GetTransformInChildsByName(mainTransform, name);
}

void MilitaryVehiclesShowHandler::AddRotatorToWheelByName(::Transform* vehicleTransform,
                                                          const std::string& name) {
    showroom::ShowSelection::AddRotatorToWheelByName(vehicleTransform, name);
}
