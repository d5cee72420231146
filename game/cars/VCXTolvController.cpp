/*
 * Keeps a 0 to 1 level for an on-screen button: the event stores a flag, and Update ramps the
 * level after it.
 */
#include "game/cars/VCXTolvController.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/cars/VCXUIController.h"

REGISTER_COMPONENT(VCXTolvController, Behaviour) {
    FIELDS(input, sensitivity, pressing);
    METHODS(OnPress);
}

void VCXTolvController::Update() {
    input = VCXUIController::Ramp(input, pressing, sensitivity, Time::deltaTime());
}

void VCXTolvController::OnPress(bool isPressed) {
    pressing = isPressed;
}
