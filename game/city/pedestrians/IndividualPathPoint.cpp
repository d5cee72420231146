#include "game/city/pedestrians/IndividualPathPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/IndividualPath.h"

REGISTER_ENUM(IndividualPathPoint::cType, "normal", "special");
REGISTER_COMPONENT(IndividualPathPoint, GenericPathPoint) {
    FIELDS(index, probability, type, LinkedNormalIndividualPoint, LinkedNormalIndividualPointReverse,
           LinkedSpecialIndividualPathPointList, linkedPath, go, playerObj, linkedGenericIndividual,
           LinkedTotalIndividualPathPointList, totalProbability, originalBoxColliderSize);
}
