#include "game/city/pedestrians/GenericIndividualPool.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/IndividualPath.h"

REGISTER_STRUCT(GenericIndividualPool) {
    FIELDS(baseTemplate, genericIndividualList, linkedIndividualPath);
}
