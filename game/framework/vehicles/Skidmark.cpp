#include "game/framework/vehicles/Skidmark.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Skidmark, Behaviour) {
    type.Field("markWidth", &Skidmark::markWidth)
        .Field("groundOffset", &Skidmark::groundOffset)
        .Field("minDistance", &Skidmark::minDistance)
        .Field("maxMarks", &Skidmark::maxMarks)
        .Field("indexShift", &Skidmark::indexShift)
        .Field("numMarks", &Skidmark::numMarks)
        .Field("skidmarks", &Skidmark::skidmarks)
        .Field("updated", &Skidmark::updated);
}
