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
    type.Field("baseLife", &GenericIndividual::baseLife)
        .Field("baseRotationRange", &GenericIndividual::baseRotationRange)
        .Field("gender", &GenericIndividual::gender)
        .Field("state", &GenericIndividual::state)
        .Field("scared", &GenericIndividual::scared)
        .Field("idleProbability", &GenericIndividual::idleProbability)
        .Field("walkingrobability", &GenericIndividual::walkingrobability)
        .Field("runningProbability", &GenericIndividual::runningProbability)
        .Field("totalStatesProbability", &GenericIndividual::totalStatesProbability)
        .Field("idleStateTimeRange", &GenericIndividual::idleStateTimeRange)
        .Field("walkingStateTimeRange", &GenericIndividual::walkingStateTimeRange)
        .Field("runningStateTimeRange", &GenericIndividual::runningStateTimeRange)
        .Field("walkingSpeed", &GenericIndividual::walkingSpeed)
        .Field("runningSpeed", &GenericIndividual::runningSpeed)
        .Field("attackingSpeed", &GenericIndividual::attackingSpeed)
        .Field("runningFromAttackerSpeed", &GenericIndividual::runningFromAttackerSpeed)
        .Field("scaredSpeed", &GenericIndividual::scaredSpeed)
        .Field("basePathPoint", &GenericIndividual::basePathPoint)
        .Field("targetPathPoint", &GenericIndividual::targetPathPoint)
        .Field("randomNormalStateCounter", &GenericIndividual::randomNormalStateCounter)
        .Field("agent", &GenericIndividual::agent)
        .Field("lastScaryZone", &GenericIndividual::lastScaryZone)
        .Field("lastSafeZone", &GenericIndividual::lastSafeZone)
        .Field("scaredTime", &GenericIndividual::scaredTime)
        .Field("actualLife", &GenericIndividual::actualLife)
        .Field("allowDebugApocalypse", &GenericIndividual::allowDebugApocalypse)
        .Field("defaultBehavior", &GenericIndividual::defaultBehavior)
        .Field("actualBehavior", &GenericIndividual::actualBehavior)
        .Field("braveProbability", &GenericIndividual::braveProbability)
        .Field("fearfulgrobability", &GenericIndividual::fearfulgrobability)
        .Field("neutralProbability", &GenericIndividual::neutralProbability)
        .Field("totalBehaviorProbability", &GenericIndividual::totalBehaviorProbability)
        .Field("braveRunningDistance", &GenericIndividual::braveRunningDistance)
        .Field("braveWalkingDistance", &GenericIndividual::braveWalkingDistance)
        .Field("targetToAttack", &GenericIndividual::targetToAttack)
        .Field("actualSpeed", &GenericIndividual::actualSpeed)
        .Field("playerObj", &GenericIndividual::playerObj)
        .Field("fps", &GenericIndividual::fps)
        .Field("gorandom", &GenericIndividual::gorandom)
        .Field("genericRendererBase", &GenericIndividual::genericRendererBase)
        .Field("lastSafeZoneAchieved", &GenericIndividual::lastSafeZoneAchieved);
}
