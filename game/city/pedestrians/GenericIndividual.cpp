#include "game/city/pedestrians/GenericIndividual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/pedestrians/ScaryZone.h"
#include "game/framework/foundation/GenericRendererBase.h"
#include "game/framework/foundation/GenericSafeZone.h"
#include "game/player/FPSPlayer.h"

REGISTER_ENUM(GenericIndividual::cState, "idle", "walking", "attacking", "running", "scared",
              "runningFromAttacker", "dead");
REGISTER_ENUM(GenericIndividual::cGender, "male", "female", "other");
REGISTER_ENUM(GenericIndividual::cBehavior, "random", "brave", "fearful", "neutral");
REGISTER_COMPONENT(GenericIndividual, pedestrians::GenericObject) {
    FIELDS(baseLife, baseRotationRange, gender, state, scared, idleProbability, walkingrobability,
           runningProbability, totalStatesProbability, idleStateTimeRange, walkingStateTimeRange,
           runningStateTimeRange, walkingSpeed, runningSpeed, attackingSpeed, runningFromAttackerSpeed,
           scaredSpeed, basePathPoint, targetPathPoint, randomNormalStateCounter, agent, lastScaryZone,
           lastSafeZone, scaredTime, actualLife, allowDebugApocalypse, defaultBehavior, actualBehavior,
           braveProbability, fearfulgrobability, neutralProbability, totalBehaviorProbability,
           braveRunningDistance, braveWalkingDistance, targetToAttack, actualSpeed, playerObj, fps, gorandom,
           genericRendererBase, lastSafeZoneAchieved);
}

// minimal until the pedestrians land
void GenericIndividual::GoToRun(bool force, float forcedTime) {
    if (!force && (state == cState::scared || state == cState::dead)) return;
    if (force) randomNormalStateCounter = forcedTime;
    lastScaryZone = nullptr;
    lastSafeZone = nullptr;
    state = cState::running;
    GoToRunExtended();
}

void GenericIndividual::GoToDead() {
    if (state == cState::dead) return;
    state = cState::dead;
    actualBehavior = cBehavior::neutral;
    GoToDeadExtended();
}
// end minimal until the pedestrians land

// minimal until the pedestrians land (kill missions)
void GenericIndividual::Resurrect(std::string /*zone*/) {
    actualLife = baseLife;
    state = cState::idle;
    actualBehavior = cBehavior::neutral;
    ResurrectExtended();
}
// end minimal until the pedestrians land (kill missions)
