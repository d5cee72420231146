#pragma once

#include "engine/core/Ref.h"
#include "game/framework/foundation/GenericEnemyBase.h"

class Animator;
class GeneralEnemiesHealth;

// A simple enemy with health and movement components.
class GeneralEnemy : public ::GenericEnemyBase {
  public:
    float timeBetweenAttacks = 0.5f;
    bool showOptionalWarnings = false;
    Ref<::GeneralEnemiesHealth> enemyHealth;
    Ref<::Animator> actualAnimator;
    bool playerInRange = false;
    float timer = 0.0f;
};
