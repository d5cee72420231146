/*
 * Connects the driving panel to the rest of the car code by looking up the camera manager or chase
 * camera at the moment of the call. The member methods forward to static ones, which need no panel
 * instance.
 */
#include "game/cars/VCXMobileButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/cars/VCXCamManager.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/player/CameraControl.h"

REGISTER_COMPONENT(VCXMobileButtons, Behaviour) {
    FIELDS(gasButton, brakeButton, leftButton, rightButton, handbrakeButton, boostButton, rearbut, rearviewui,
           hornbutton, playerObj);
    METHODS(ChangeCamera, down);
}

namespace {
constexpr float kHideDelay = 0.1f;
}

void VCXMobileButtons::Start() {
    if (!playerObj)
        if (GameObject* cam = GameObject::Find("Main Camera"))
            if (auto* control = cam->GetComponent<CameraControl>()) playerObj = control->playerObj;
    StartRoutine(HideAtStart());
}

// Waits before hiding, so the panel is active for its first 0.1 s.
Routine VCXMobileButtons::HideAtStart() {
    co_await WaitForSeconds(kHideDelay);
    gameObject()->SetActive(false);
}

void VCXMobileButtons::ChangeCamera() {
    NextCamera();
}

void VCXMobileButtons::down() {
    LeaveCar();
}

void VCXMobileButtons::NextCamera() {
    if (auto* manager = FindObjectOfType<VCXCamManager>()) manager->ChangeCamera();
}

void VCXMobileButtons::LeaveCar() {
    auto* chase = FindObjectOfType<VCXCarCamera>();
    // The chase camera's playerCar says which car is in use; without it there is nothing to leave.
    if (!chase || !chase->isActiveAndEnabled() || !chase->playerCar) return;
    if (auto* door = chase->playerCar->gameObject()->GetComponent<VCXEnterExitCar>()) door->GetOut();
    // Cleared after GetOut, so a repeated call stops at the check above.
    chase->playerCar = nullptr;
}
