#include "game/city/pedestrians/IndividualPath.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/IndividualPathPoint.h"

REGISTER_COMPONENT(IndividualPath, Behaviour) {
    type.Field("density", &IndividualPath::density)
        .Field("autoHalfWayPoints", &IndividualPath::autoHalfWayPoints)
        .Field("recalculatePathPivotUsingChildPoints", &IndividualPath::recalculatePathPivotUsingChildPoints)
        .Field("IndividualTemplateList", &IndividualPath::IndividualTemplateList)
        .Field("pointsRandomVariation", &IndividualPath::pointsRandomVariation)
        .Field("bidirectional", &IndividualPath::bidirectional)
        .Field("NormalIndividualPathPointList", &IndividualPath::NormalIndividualPathPointList)
        .Field("SpecialIndividualPathPointList", &IndividualPath::SpecialIndividualPathPointList)
        .Field("lastCentroid", &IndividualPath::lastCentroid);
}
