#include "game/framework/vehicles/missions/MissionDiskSaver.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(MissionDiskSaver) {
    FIELDS(configFileName, listOfMissionsToBeDone);
}
