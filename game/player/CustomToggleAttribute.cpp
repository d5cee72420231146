#include "game/player/CustomToggleAttribute.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(CustomToggleAttribute) {
    type.Field("title", &CustomToggleAttribute::title);
}
