#include "game/player/WorldRecenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WorldRecenter, Behaviour) {
    type.Field("objects", &WorldRecenter::objects)
        .Field("threshold", &WorldRecenter::threshold)
        .Field("refreshTerrain", &WorldRecenter::refreshTerrain)
        .Field("worldRecenterTime", &WorldRecenter::worldRecenterTime);
}
