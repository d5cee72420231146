/*
 * Registers the marker and its switch as a Behaviour with fields.
 */
#include "game/city/pedestrians/IgnorePedestriansCollider.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(IgnorePedestriansCollider, Behaviour) {
    FIELDS(ignoreEnabled);
}
