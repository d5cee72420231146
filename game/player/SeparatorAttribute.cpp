/*
 * Registers the separator's title as a field of a plain struct.
 */
#include "game/player/SeparatorAttribute.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(SeparatorAttribute) {
    FIELDS(title);
}
