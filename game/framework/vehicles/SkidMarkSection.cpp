/*
 * Registers the skid section's fields with the engine's type registry.
 */
#include "game/framework/vehicles/SkidMarkSection.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(SkidMarkSection) {
    FIELDS(pos, normal, tangent, posl, posr, intensity, lastIndex);
}
