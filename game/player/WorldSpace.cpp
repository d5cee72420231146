/*
 * Registers the map area marker with its colour field.
 */
#include "game/player/WorldSpace.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WorldSpace, Behaviour) {
    FIELDS(GizmoColor);
}
