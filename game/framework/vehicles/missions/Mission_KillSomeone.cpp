#include "game/framework/vehicles/missions/Mission_KillSomeone.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_ENUM(Mission_KillSomeone::cOwnState, "putEnemies", "lookForEnabledEnemies", "finishing");
REGISTER_COMPONENT(Mission_KillSomeone, GenericMission) {
    FIELDS(enemyList, crowdList, informationTextForOneEnemy, informationTextForMultipleEnemy,
           enemyListBasePosition, crowdListBasePosition, ownState, counterBeforeRealFinish);
}
