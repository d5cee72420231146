#include "game/framework/combat/GeneralEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/GeneralEnemiesHealth.h"

REGISTER_COMPONENT(GeneralEnemy, GenericEnemyBase) {
    FIELDS(timeBetweenAttacks, showOptionalWarnings, enemyHealth, actualAnimator, playerInRange, timer);
}
