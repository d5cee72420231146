/*
 * Registers the attribute as a plain struct with its title reflected by name.
 */
#include "game/player/CustomToggleAttribute.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(CustomToggleAttribute) {
    FIELDS(title);
}
