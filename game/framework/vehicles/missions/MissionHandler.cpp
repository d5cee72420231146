#include "game/framework/vehicles/missions/MissionHandler.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/framework/vehicles/missions/GenericMission.h"

REGISTER_COMPONENT(MissionHandler, Behaviour) {
    type.Field("genericEnemiesIndicator", &MissionHandler::genericEnemiesIndicator)
        .Field("missionList", &MissionHandler::missionList)
        .Field("maxMissionsAtTheSameTime", &MissionHandler::maxMissionsAtTheSameTime)
        .Field("actualEnabledMission", &MissionHandler::actualEnabledMission);
}
