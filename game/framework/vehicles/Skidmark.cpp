#include "game/framework/vehicles/Skidmark.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Skidmark, Behaviour) {
    FIELDS(markWidth, groundOffset, minDistance, maxMarks, indexShift, numMarks, skidmarks, updated);
}
