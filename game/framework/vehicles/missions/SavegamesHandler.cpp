#include "game/framework/vehicles/missions/SavegamesHandler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(SavegamesHandler) {
    type.Field("parameters", &SavegamesHandler::parameters)
        .Field("configFileName", &SavegamesHandler::configFileName);
}
