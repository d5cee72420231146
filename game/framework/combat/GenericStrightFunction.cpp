#include "game/framework/combat/GenericStrightFunction.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(GenericStrightFunction) {
    type.Field("pointA", &GenericStrightFunction::pointA)
        .Field("pointB", &GenericStrightFunction::pointB)
        .Field("lastPosition", &GenericStrightFunction::lastPosition)
        .Field("totalLength", &GenericStrightFunction::totalLength)
        .Field("actualLength", &GenericStrightFunction::actualLength)
        .Field("endState", &GenericStrightFunction::endState)
        .Field("amount", &GenericStrightFunction::amount)
        .Field("timePercentage", &GenericStrightFunction::timePercentage)
        .Field("actualDistance", &GenericStrightFunction::actualDistance)
        .Field("actualProportion", &GenericStrightFunction::actualProportion);
}
