#include "game/city/pedestrians/IndividualPathPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/IndividualPath.h"

REGISTER_ENUM(IndividualPathPoint::cType, "normal", "special");
REGISTER_COMPONENT(IndividualPathPoint, GenericPathPoint) {
    type.Field("index", &IndividualPathPoint::index)
        .Field("probability", &IndividualPathPoint::probability)
        .Field("type", &IndividualPathPoint::type)
        .Field("LinkedNormalIndividualPoint", &IndividualPathPoint::LinkedNormalIndividualPoint)
        .Field("LinkedNormalIndividualPointReverse", &IndividualPathPoint::LinkedNormalIndividualPointReverse)
        .Field("LinkedSpecialIndividualPathPointList",
               &IndividualPathPoint::LinkedSpecialIndividualPathPointList)
        .Field("linkedPath", &IndividualPathPoint::linkedPath)
        .Field("go", &IndividualPathPoint::go)
        .Field("playerObj", &IndividualPathPoint::playerObj)
        .Field("linkedGenericIndividual", &IndividualPathPoint::linkedGenericIndividual)
        .Field("LinkedTotalIndividualPathPointList", &IndividualPathPoint::LinkedTotalIndividualPathPointList)
        .Field("totalProbability", &IndividualPathPoint::totalProbability)
        .Field("originalBoxColliderSize", &IndividualPathPoint::originalBoxColliderSize);
}
