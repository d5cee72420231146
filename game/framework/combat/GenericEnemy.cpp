#include "game/framework/combat/GenericEnemy.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "game/framework/foundation/GenericIndicator.h"

REGISTER_ENUM(GenericEnemy::CharacterState, "walking", "attack_1", "shooted_1", "shooted_2", "running",
              "stopped");
REGISTER_COMPONENT(GenericEnemy, GenericEnemyBase) {
    type.Field("agentSpeedMultiplierRange", &GenericEnemy::agentSpeedMultiplierRange)
        .Field("hudName", &GenericEnemy::hudName)
        .Field("life", &GenericEnemy::life)
        .Field("agentSpeedMultiplier", &GenericEnemy::agentSpeedMultiplier)
        .Field("meshAgent", &GenericEnemy::meshAgent)
        .Field("actualTarget", &GenericEnemy::actualTarget)
        .Field("hasGeneralTarget", &GenericEnemy::hasGeneralTarget)
        .Field("generalTarget", &GenericEnemy::generalTarget)
        .Field("deadTime", &GenericEnemy::deadTime)
        .Field("deadState", &GenericEnemy::deadState)
        .Field("animationSpeed", &GenericEnemy::animationSpeed)
        .Field("actualLegacyAnimation", &GenericEnemy::actualLegacyAnimation)
        .Field("actualStateAnimator", &GenericEnemy::actualStateAnimator)
        .Field("animationNameList", &GenericEnemy::animationNameList)
        .Field("changeColorToShowStates", &GenericEnemy::changeColorToShowStates)
        .Field("baseColor", &GenericEnemy::baseColor)
        .Field("timerChangingColor", &GenericEnemy::timerChangingColor)
        .Field("timerBeforeTakePlayerAsTarget", &GenericEnemy::timerBeforeTakePlayerAsTarget)
        .Field("timeBetweenRandomTargets", &GenericEnemy::timeBetweenRandomTargets)
        .Field("characterState", &GenericEnemy::characterState)
        .Field("manualEnemy", &GenericEnemy::manualEnemy)
        .Field("staticEnemy", &GenericEnemy::staticEnemy)
        .Field("resistance", &GenericEnemy::resistance)
        .Field("characterController", &GenericEnemy::characterController)
        .Field("basePosition", &GenericEnemy::basePosition)
        .Field("baseLocalPosition", &GenericEnemy::baseLocalPosition)
        .Field("enemyStatesAllowed", &GenericEnemy::enemyStatesAllowed)
        .Field("genericIndicator", &GenericEnemy::genericIndicator);
}
