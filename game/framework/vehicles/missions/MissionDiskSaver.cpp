#include "game/framework/vehicles/missions/MissionDiskSaver.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(MissionDiskSaver) {
    type.Field("configFileName", &MissionDiskSaver::configFileName)
        .Field("listOfMissionsToBeDone", &MissionDiskSaver::listOfMissionsToBeDone);
}
