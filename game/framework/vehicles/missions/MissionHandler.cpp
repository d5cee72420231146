#include "game/framework/vehicles/missions/MissionHandler.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/framework/vehicles/missions/GenericMission.h"

REGISTER_COMPONENT(MissionHandler, Behaviour) {
    FIELDS(genericEnemiesIndicator, missionList, maxMissionsAtTheSameTime, actualEnabledMission);
}
