#include "game/framework/combat/GenericStrightFunction.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(GenericStrightFunction) {
    FIELDS(pointA, pointB, lastPosition, totalLength, actualLength, endState, amount, timePercentage,
           actualDistance, actualProportion);
}
