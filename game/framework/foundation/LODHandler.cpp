#include "game/framework/foundation/LODHandler.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/LODGroup.h"

REGISTER_COMPONENT(LODHandler, Behaviour) {
    type.Field("fliyingDistance", &LODHandler::fliyingDistance)
        .Field("manualMode", &LODHandler::manualMode)
        .Field("desiredLODIndex", &LODHandler::desiredLODIndex)
        .Field("previousDesiredLODIndex", &LODHandler::previousDesiredLODIndex)
        .Field("LODGroupList", &LODHandler::LODGroupList);
}
