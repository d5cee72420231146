/*
 * Registers the zone type and, on Awake, adds a GenericObject component to the zone's own game
 * object.
 */
#include "game/city/traffic/NonStopZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericObject.h"

REGISTER_COMPONENT(traffic::NonStopZone, GenericNonStopZone) {}

namespace traffic {

void NonStopZone::Awake() {
    gameObject()->AddComponent<traffic::GenericObject>();
}

}  // namespace traffic
