#include "game/city/pedestrians/IndividualPath.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/IndividualPathPoint.h"

REGISTER_COMPONENT(IndividualPath, Behaviour) {
    FIELDS(density, autoHalfWayPoints, recalculatePathPivotUsingChildPoints, IndividualTemplateList,
           pointsRandomVariation, bidirectional, NormalIndividualPathPointList,
           SpecialIndividualPathPointList, lastCentroid);
}
