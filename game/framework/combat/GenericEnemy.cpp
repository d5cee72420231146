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
    FIELDS(agentSpeedMultiplierRange, hudName, life, agentSpeedMultiplier, meshAgent, actualTarget,
           hasGeneralTarget, generalTarget, deadTime, deadState, animationSpeed, actualLegacyAnimation,
           actualStateAnimator, animationNameList, changeColorToShowStates, baseColor, timerChangingColor,
           timerBeforeTakePlayerAsTarget, timeBetweenRandomTargets, characterState, manualEnemy, staticEnemy,
           resistance, characterController, basePosition, baseLocalPosition, enemyStatesAllowed,
           genericIndicator);
}
