#include "game/player/WorldSpace.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WorldSpace, Behaviour) {
    type.Field("GizmoColor", &WorldSpace::GizmoColor);
}
