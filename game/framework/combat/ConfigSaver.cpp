#include "game/framework/combat/ConfigSaver.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ConfigSaver) {
    FIELDS(parameters);
}
