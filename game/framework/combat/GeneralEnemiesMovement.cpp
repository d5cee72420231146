#include "game/framework/combat/GeneralEnemiesMovement.h"

#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/framework/combat/GeneralEnemiesHealth.h"

REGISTER_COMPONENT(GeneralEnemiesMovement, Behaviour) {
    FIELDS(actualAgent, enemyHealth);
}
