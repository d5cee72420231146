#include "game/framework/vehicles/CarAIControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_ENUM(CarAIControl::BrakeConditionType, "NeverBrake", "TargetDirectionDifference", "TargetDistance");
REGISTER_COMPONENT(CarAIControl, Behaviour) {
    FIELDS(advancedAIEnabled, closedCircuitsAI, lastPosition, timeInTheSamePosition,
           counterToGoBackBecauseWeWasFreezed, timeInSpecialAvoid, aminorate, timeBetweenFrontalDecisions,
           timeSinceLastForceAvoid, frontalShape, rightShape, leftShape, targetShape,
           timeBetweenLateralDecisions, timeBetweenTryintToHitAnObstacle, usingNavMeshAllowed,
           counterUsingNavMesh, goForAgent, agent, agressivityFactor, insanityFactor, debug, debugShapes,
           CautiousSpeedFactor, CautiousMaxAngle, CautiousMaxDistance, CautiousAngularVelocityFactor,
           SteerSensitivity, AccelSensitivity, BrakeSensitivity, LateralWanderDistance, LateralWanderSpeed,
           AccelWanderAmount, AccelWanderSpeed, BrakeCondition, Driving, StopWhenTargetReached,
           ReachTargetThreshold, specialTargetAngleFix, RandomPerlin, carController, AvoidOtherCarTime,
           AvoidOtherCarSlowdown, AvoidPathOffset, Rigidbody);
}
