/*
 * Switches an object on or off by its distance to the reference camera and by its height.
 * HandleWorkingState gets a verdict from InWorkingRange and applies it to workingState and to the
 * game object together.
 */
#include "game/framework/foundation/GenericObjectBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

REGISTER_ENUM(GenericObjectBase::cWorkingState, "undefined", "enabled", "disabled");
REGISTER_COMPONENT(GenericObjectBase, GenericBaseOfAll) {
    FIELDS(hudName, manualWorkingDistance, heightWorkingRange, temporalInfiniteWorkingDistance, workingState);
}

void GenericObjectBase::HandleWorkingState() {
    ::Camera* reference = WeAreTheMainCamera::RealCamera();
    // Without a camera both the state and the activity stay as they were.
    if (!reference) return;
    const bool inRange = InWorkingRange(reference->transform()->position());
    GameObject* go = gameObject();
    switch (workingState) {
        case cWorkingState::undefined:
            if (inRange) {
                Resurrect("HandleWorkingState A");
                workingState = cWorkingState::enabled;
                go->SetActive(true);
            } else {
                workingState = cWorkingState::disabled;
                go->SetActive(false);
            }
            break;
        case cWorkingState::enabled:
            // Applied even when the state stays the same, so an object switched off elsewhere
            // comes back on here without a Resurrect.
            go->SetActive(inRange);
            if (!inRange) workingState = cWorkingState::disabled;
            break;
        case cWorkingState::disabled:
            if (inRange) {
                Resurrect("HandleWorkingState B");
                go->SetActive(true);
                workingState = cWorkingState::enabled;
            } else {
                go->SetActive(false);
            }
            break;
    }
}

bool GenericObjectBase::InWorkingRange(const Vector3& cameraPosition) {
    // A refusal counts as out of range, so an enabled object is switched off by the next call.
    if (!CanBeEnabled()) return false;
    const Vector3 position = transform()->position();
    // The comparisons are strict: at the default distance of 40 an object exactly 40 away is out.
    // The height is the object's own world height, not its height relative to the camera.
    return Vector3::Distance(cameraPosition, position) < GetWorkingDistance() &&
           heightWorkingRange.x < position.y && position.y < heightWorkingRange.y;
}
