/*
 * On waking, links the simple body to the vehicle that owns it and to the car controller on the
 * object named "Real" beside it.
 */
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/BasicFunctions.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_COMPONENT(GenericTrafficVehicleImpostor, Behaviour) {
    FIELDS(parentGenericTrafficVehicle, taxi, carController);
}

void GenericTrafficVehicleImpostor::Awake() {
    // With no parent or no "Real" under it, carController keeps the value it already had, so users
    // of CarController() must be ready for null.
    if (Transform* parent = transform()->parent())
        if (Transform* real = parent->Find("Real"))
            carController = real->gameObject()->GetComponent<::CarController>();
    parentGenericTrafficVehicle = traffic::BasicFunctions::GetParentTrafficGenericVehicle(transform());
}

CarController* GenericTrafficVehicleImpostor::CarController() const {
    return carController.get();
}
