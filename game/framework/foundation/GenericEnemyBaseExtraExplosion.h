/*
 * Declares a component that polls its enemy's death state each frame and acts on the change from
 * alive to dead.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class GenericEnemyBase;

// One extra push when its enemy dies.
class GenericEnemyBaseExtraExplosion : public ::Behaviour {
  public:
    // The undefined state lasts until Update first reads the enemy.
    enum class EnemyState { undefined, alive, dead };

    Vector3 extraExplosionForce;
    Ref<::GenericEnemyBase> actualGenericEnemyBase;
    ::GenericEnemyBaseExtraExplosion::EnemyState enemyState =
        ::GenericEnemyBaseExtraExplosion::EnemyState::undefined;

    void Awake() override;
    void Update() override;
};
