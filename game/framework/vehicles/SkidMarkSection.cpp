#include "game/framework/vehicles/SkidMarkSection.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(SkidMarkSection) {
    type.Field("pos", &SkidMarkSection::pos)
        .Field("normal", &SkidMarkSection::normal)
        .Field("tangent", &SkidMarkSection::tangent)
        .Field("posl", &SkidMarkSection::posl)
        .Field("posr", &SkidMarkSection::posr)
        .Field("intensity", &SkidMarkSection::intensity)
        .Field("lastIndex", &SkidMarkSection::lastIndex);
}
