#include "game/framework/combat/GeneralEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/GeneralEnemiesHealth.h"

REGISTER_COMPONENT(GeneralEnemy, GenericEnemyBase) {
    type.Field("timeBetweenAttacks", &GeneralEnemy::timeBetweenAttacks)
        .Field("showOptionalWarnings", &GeneralEnemy::showOptionalWarnings)
        .Field("enemyHealth", &GeneralEnemy::enemyHealth)
        .Field("actualAnimator", &GeneralEnemy::actualAnimator)
        .Field("playerInRange", &GeneralEnemy::playerInRange)
        .Field("timer", &GeneralEnemy::timer);
}
