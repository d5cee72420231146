/*
 * Goes through the static list of knocked props on each Update and restores those too far from the
 * reference camera, then drops their entries. Props add themselves to the list, so the handler
 * needs no search for them.
 */
#include "game/city/pedestrians/RestorablePhysicObjectsHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/city/pedestrians/RestorablePhysicObject.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

REGISTER_COMPONENT(RestorablePhysicObjectsHandler, Behaviour) {
    FIELDS(restoringDistance);
}

namespace {

::Camera* ReferenceCamera() {
    if (::Camera* real = ::WeAreTheMainCamera::RealCamera()) return real;
    return ::Camera::main();
}

}  // namespace

void RestorablePhysicObjectsHandler::Awake() {
    Singleton = this;
}

void RestorablePhysicObjectsHandler::OnDestroy() {
    // A handler that woke later may have taken the singleton over, and its registration must
    // survive this one's end.
    if (Singleton.get() == this) Singleton = nullptr;
    toBeRestoredPhysicObjectsList.clear();
}

void RestorablePhysicObjectsHandler::Update() {
    ::Camera* camera = ReferenceCamera();
    if (!camera) return;
    const Vector3 from = camera->transform()->position();
    auto& list = toBeRestoredPhysicObjectsList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            // A prop destroyed while listed has nothing to restore.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The distance runs to where the prop lies now, not to its base pose. At exactly 200 with
        // the default limit it still stays listed.
        if (Vector3::Distance(list[i]->transform()->position(), from) <= restoringDistance) continue;
        list[i]->Restore();
        // The entry that moves into this place is looked at next frame.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
