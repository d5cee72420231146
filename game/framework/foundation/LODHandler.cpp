#include "game/framework/foundation/LODHandler.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/LODGroup.h"

REGISTER_COMPONENT(LODHandler, Behaviour) {
    FIELDS(fliyingDistance, manualMode, desiredLODIndex, previousDesiredLODIndex, LODGroupList);
}
