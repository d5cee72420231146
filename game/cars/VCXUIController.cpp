/*
 * Turns pointer down and up into a held flag, which Update follows with a gradual level; enabling
 * or disabling clears both.
 */
#include "game/cars/VCXUIController.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

REGISTER_COMPONENT(VCXUIController, Behaviour) {
    FIELDS(input, sensitivity, pressing);
}

float VCXUIController::Ramp(float input, bool pressing, float sensitivity, float dt) {
    // At sensitivity 3 a 0.1 s frame moves the level by 0.3, so the fourth held frame is clamped
    // at 1.
    const float step = dt * sensitivity;
    return Mathf::Clamp01(pressing ? input + step : input - step);
}

void VCXUIController::OnEnable() {
    Release();
}

void VCXUIController::Update() {
    input = Ramp(input, pressing, sensitivity, Time::deltaTime());
}

void VCXUIController::OnDisable() {
    Release();
}

void VCXUIController::OnPointerDown(const PointerEventData&) {
    pressing = true;
}

void VCXUIController::OnPointerUp(const PointerEventData&) {
    pressing = false;
}

void VCXUIController::Release() {
    pressing = false;
    input = 0.0f;
}
