/*
 * Runs the car pack's show by passing its own state to the shared ShowSelection helpers. Start
 * gathers the vehicles of three containers into one list and sets their wheels spinning; after
 * that each Update hands the index, the two direction flags and the list to one selection step.
 */
#include "game/framework/showroom/carpack/CarShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/showroom/ShowSelection.h"

REGISTER_COMPONENT(showroom_carpack::CarShowHandler, Behaviour) {
    FIELDS(Vehicle_4x4_Container, Vehicle_Car_Container, Vehicle_Van_Container, actualVehicleIndex,
           VehicleList, toLeft, toRight);
    METHODS(GoToLeft, GoToRight, HandleAll);
}

namespace showroom_carpack {

void CarShowHandler::Start() {
    // Collect must run first, because the two calls after it work on VehicleList.
    showroom::ShowSelection::Collect(
        {Vehicle_4x4_Container.get(), Vehicle_Car_Container.get(), Vehicle_Van_Container.get()}, VehicleList);
    showroom::ShowSelection::SpinWheels(VehicleList);
    HandleAll();
}

void CarShowHandler::Update() {
    // A button press between frames only raises a flag, which is picked up here.
    HandleAll();
}

void CarShowHandler::HandleAll() {
    showroom::ShowSelection::Step(actualVehicleIndex, toLeft, toRight, VehicleList);
}

::Transform* CarShowHandler::GetTransformInChildsByName(::Transform* mainTransform, const std::string& name) {
    return showroom::ShowSelection::GetTransformInChildsByName(mainTransform, name);
}

void CarShowHandler::AddRotatorToWheelByName(::Transform* vehicleTransform, const std::string& name) {
    showroom::ShowSelection::AddRotatorToWheelByName(vehicleTransform, name);
}

}  // namespace showroom_carpack
