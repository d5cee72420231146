/*
 * Presses world buttons on release: Update casts a ray from the camera through the mouse position
 * and compares the object it hits with its own. Every button casts its own ray, and a match runs
 * DoWhenDetected before DoPression.
 */
#include "game/framework/combat/Button3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

REGISTER_COMPONENT(Button3D, GenericButton) {
    FIELDS(SpecialTag);
}

namespace {

bool Released() {
    if (Input::GetMouseButtonUp(0)) return true;
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Ended) return true;
    return false;
}

}  // namespace

void Button3D::Update() {
    UpdatePression();
    UpdateExtended();
    ThrowRayAndTestPressedButtons();
}

void Button3D::ThrowRayAndTestPressedButtons() {
    Camera* camera = WeAreTheMainCamera::RealCamera();
    // The engine's main camera stands in when there is no reference camera.
    if (camera == nullptr) camera = Camera::main();
    if (camera == nullptr || !Released() || fading < 1.0f) return;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit) || hit.collider == nullptr)
        return;
    GameObject* hitObject = hit.collider->gameObject();
    // Names are compared, not objects; the component check rejects a plain object that merely
    // shares the name.
    if (hitObject->GetComponent<Button3D>() == nullptr || hitObject->name() != gameObject()->name()) return;
    DoWhenDetected();
    DoPression();
}
