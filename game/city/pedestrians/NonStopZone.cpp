/*
 * Gives the zone's object a GenericObject component on waking and registers no fields of its own.
 */
#include "game/city/pedestrians/NonStopZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericObject.h"

REGISTER_COMPONENT(pedestrians::NonStopZone, GenericNonStopZone) {}

namespace pedestrians {

void NonStopZone::Awake() {
    gameObject()->AddComponent<GenericObject>();
}

}  // namespace pedestrians
