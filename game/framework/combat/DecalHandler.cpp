#include "game/framework/combat/DecalHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DecalHandler, Behaviour) {
    type.Field("bulletDecal", &DecalHandler::bulletDecal)
        .Field("maxDecals", &DecalHandler::maxDecals)
        .Field("bulletDecalList", &DecalHandler::bulletDecalList)
        .Field("actualDecalIndex", &DecalHandler::actualDecalIndex);
}
