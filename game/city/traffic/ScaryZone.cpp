/*
 * Registers the zone type and, in its extended awake step, adds a GenericObject to its own game
 * object before setting the ignore-raycast layer.
 */
#include "game/city/traffic/ScaryZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericObject.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(traffic::ScaryZone, GenericScaryZone) {}

namespace traffic {

void ScaryZone::AwakeExtended() {
    gameObject()->AddComponent<traffic::GenericObject>();
    foundation::BasicFunctions::SetIgnoreRaycastLayer(gameObject());
}

}  // namespace traffic
