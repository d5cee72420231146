#include "game/player/WorldRecenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WorldRecenter, Behaviour) {
    FIELDS(objects, threshold, refreshTerrain, worldRecenterTime);
}
