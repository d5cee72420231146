#include "game/city/pedestrians/GenericIndividualPool.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/IndividualPath.h"

REGISTER_STRUCT(GenericIndividualPool) {
    type.Field("baseTemplate", &GenericIndividualPool::baseTemplate)
        .Field("genericIndividualList", &GenericIndividualPool::genericIndividualList)
        .Field("linkedIndividualPath", &GenericIndividualPool::linkedIndividualPath);
}
