#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/vehicles/missions/GenericMission.h"

class GenericIndividual;
class MainCharacter;

// Kill the targets while the crowd survives.
class Mission_KillSomeone : public ::GenericMission {
  public:
    enum class cOwnState { putEnemies, lookForEnabledEnemies, finishing };

    std::vector<Ref<::MainCharacter>> enemyList;
    std::vector<Ref<::GenericIndividual>> crowdList;
    std::string informationTextForOneEnemy = "1 ENEMY STILL ALIVE!";
    std::string informationTextForMultipleEnemy = " ENEMIES STILL ALIVE!";
    std::vector<Vector3> enemyListBasePosition;
    std::vector<Vector3> crowdListBasePosition;
    ::Mission_KillSomeone::cOwnState ownState = ::Mission_KillSomeone::cOwnState::putEnemies;
    float counterBeforeRealFinish = 4.0f;
};
