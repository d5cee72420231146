#include "game/framework/vehicles/missions/Mission_KillSomeone.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_ENUM(Mission_KillSomeone::cOwnState, "putEnemies", "lookForEnabledEnemies", "finishing");
REGISTER_COMPONENT(Mission_KillSomeone, GenericMission) {
    type.Field("enemyList", &Mission_KillSomeone::enemyList)
        .Field("crowdList", &Mission_KillSomeone::crowdList)
        .Field("informationTextForOneEnemy", &Mission_KillSomeone::informationTextForOneEnemy)
        .Field("informationTextForMultipleEnemy", &Mission_KillSomeone::informationTextForMultipleEnemy)
        .Field("enemyListBasePosition", &Mission_KillSomeone::enemyListBasePosition)
        .Field("crowdListBasePosition", &Mission_KillSomeone::crowdListBasePosition)
        .Field("ownState", &Mission_KillSomeone::ownState)
        .Field("counterBeforeRealFinish", &Mission_KillSomeone::counterBeforeRealFinish);
}
