#include "game/framework/vehicles/missions/SavegamesHandler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(SavegamesHandler) {
    FIELDS(parameters, configFileName);
}
