#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GeneralEnemiesHealth;
class NavMeshAgent;

// Sends a general enemy after the controlled character or the nearest decoy; stops it for good (until
// it is restored) when either of them dies.
class GeneralEnemiesMovement : public ::Behaviour {
  public:
    Ref<::NavMeshAgent> actualAgent;
    Ref<::GeneralEnemiesHealth> enemyHealth;

    void Awake() override;
    void Update() override;
};
