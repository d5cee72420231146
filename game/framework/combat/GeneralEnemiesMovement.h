#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GeneralEnemiesHealth;
class NavMeshAgent;

// Sends a general enemy after the controlled character or a decoy.
class GeneralEnemiesMovement : public ::Behaviour {
  public:
    Ref<::NavMeshAgent> actualAgent;
    Ref<::GeneralEnemiesHealth> enemyHealth;
};
