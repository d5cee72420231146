#include "game/cars/VCXSkidmarks.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(VCXSkidmarks::MarkSection) {
    type.Field("pos", &VCXSkidmarks::MarkSection::pos)
        .Field("normal", &VCXSkidmarks::MarkSection::normal)
        .Field("tangent", &VCXSkidmarks::MarkSection::tangent)
        .Field("posl", &VCXSkidmarks::MarkSection::posl)
        .Field("posr", &VCXSkidmarks::MarkSection::posr)
        .Field("intensity", &VCXSkidmarks::MarkSection::intensity)
        .Field("lastIndex", &VCXSkidmarks::MarkSection::lastIndex);
}
REGISTER_COMPONENT(VCXSkidmarks, Behaviour) {
    type.Field("maxMarks", &VCXSkidmarks::maxMarks)
        .Field("markWidth", &VCXSkidmarks::markWidth)
        .Field("groundOffset", &VCXSkidmarks::groundOffset)
        .Field("minDistance", &VCXSkidmarks::minDistance)
        .Field("indexShift", &VCXSkidmarks::indexShift)
        .Field("numMarks", &VCXSkidmarks::numMarks)
        .Field("skidmarks", &VCXSkidmarks::skidmarks)
        .Field("updated", &VCXSkidmarks::updated);
}
