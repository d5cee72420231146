/*
 * Gives the zone a GenericObject to carry its working distance and takes the zone off the raycast
 * layers.
 */
#include "game/city/pedestrians/ScaryZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericObject.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(pedestrians::ScaryZone, GenericScaryZone) {
    FIELDS(workingDistance);
}

namespace pedestrians {

void ScaryZone::AwakeExtended() {
    auto* object = gameObject()->AddComponent<GenericObject>();
    // Zero is passed on as well; only a negative value leaves the object's own setting untouched.
    if (workingDistance >= 0.0f) object->manualWorkingDistance = workingDistance;
    foundation::BasicFunctions::SetIgnoreRaycastLayer(gameObject());
}

}  // namespace pedestrians
