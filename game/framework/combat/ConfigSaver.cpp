#include "game/framework/combat/ConfigSaver.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ConfigSaver) {
    type.Field("parameters", &ConfigSaver::parameters);
}
