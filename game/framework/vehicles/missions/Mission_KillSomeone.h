#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/vehicles/missions/GenericMission.h"

class GameObject;
class GenericIndividual;
class MainCharacter;
class MiniMapIndicator;

// Kill the targets while every bystander of the crowd survives; a dead bystander fails the mission.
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

    // Seconds between the last kill and the end of the objective.
    static constexpr float kTimeBeforeRealFinish = 4.0f;
    static inline const std::string kContainerName = "_MISSIONS_STUFF";

    void LoadGenericSpecifics() override;
    void Reset() override;
    void DoWorkingThings() override;

  private:
    // The markers this mission put on the targets, by target.
    std::vector<Ref<::MiniMapIndicator>> targetMarkers_;

    void PutEnemies();
    void LookForEnabledEnemies();
    void FinishAfterTheLastKill();
    bool ABystanderDied() const;
    void ShowEnemiesLeft(int alive);
    void SetAllActive(bool active);
    // A target's marker on the minimap: added when it is put in place, removed when it dies or the
    // mission resets, so no marker outlives its run.
    // Only the markers the mission added are removed; a target's own indicators stay.
    void MarkTarget(std::size_t i);
    void UnmarkTarget(std::size_t i);
};
