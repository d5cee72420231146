#include "game/cars/VCXSkidmarks.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(VCXSkidmarks::MarkSection) {
    FIELDS(pos, normal, tangent, posl, posr, intensity, lastIndex);
}
REGISTER_COMPONENT(VCXSkidmarks, Behaviour) {
    FIELDS(maxMarks, markWidth, groundOffset, minDistance, indexShift, numMarks, skidmarks, updated);
}
