#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class GameObject;
class GenericEnemyBase;

// A spawn point that keeps a group of enemies alive: it makes its copies at start and brings each back
// here once it has been dead longer than its respawn time.
class EnemyRespawner : public ::Behaviour {
  public:
    int maxEnemies = 4;
    Ref<::GenericEnemyBase> enemyTemplate;
    Vector2 respawnTimeRange = Vector2(2.0f, 2.0f);
    bool hasGeneralTarget = false;
    Vector3 generalTarget;
    float timerBeforeTakePlayerAsTarget = 0.0f;
    // The waves in which this respawner is active.
    Vector2 waveIndexRange = Vector2(0.0f, 0.0f);
    bool allowRespawn = true;
    Ref<::GameObject> enemyContainer;
    std::vector<Ref<::GenericEnemyBase>> enemyList;
    bool firstTime = true;

    // While respawning is allowed an enemy notices the player anywhere; otherwise only close by.
    static constexpr float kActiveDetectionDistance = 5000.0f;
    static constexpr float kPassiveDetectionDistance = 1.0f;

    void Start() override;
    void Update() override;

  private:
    void MakeEnemies();
};
