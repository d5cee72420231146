#include "game/framework/vehicles/CarAIControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_ENUM(CarAIControl::BrakeConditionType, "NeverBrake", "TargetDirectionDifference", "TargetDistance");
REGISTER_COMPONENT(CarAIControl, Behaviour) {
    type.Field("advancedAIEnabled", &CarAIControl::advancedAIEnabled)
        .Field("closedCircuitsAI", &CarAIControl::closedCircuitsAI)
        .Field("lastPosition", &CarAIControl::lastPosition)
        .Field("timeInTheSamePosition", &CarAIControl::timeInTheSamePosition)
        .Field("counterToGoBackBecauseWeWasFreezed", &CarAIControl::counterToGoBackBecauseWeWasFreezed)
        .Field("timeInSpecialAvoid", &CarAIControl::timeInSpecialAvoid)
        .Field("aminorate", &CarAIControl::aminorate)
        .Field("timeBetweenFrontalDecisions", &CarAIControl::timeBetweenFrontalDecisions)
        .Field("timeSinceLastForceAvoid", &CarAIControl::timeSinceLastForceAvoid)
        .Field("frontalShape", &CarAIControl::frontalShape)
        .Field("rightShape", &CarAIControl::rightShape)
        .Field("leftShape", &CarAIControl::leftShape)
        .Field("targetShape", &CarAIControl::targetShape)
        .Field("timeBetweenLateralDecisions", &CarAIControl::timeBetweenLateralDecisions)
        .Field("timeBetweenTryintToHitAnObstacle", &CarAIControl::timeBetweenTryintToHitAnObstacle)
        .Field("usingNavMeshAllowed", &CarAIControl::usingNavMeshAllowed)
        .Field("counterUsingNavMesh", &CarAIControl::counterUsingNavMesh)
        .Field("goForAgent", &CarAIControl::goForAgent)
        .Field("agent", &CarAIControl::agent)
        .Field("agressivityFactor", &CarAIControl::agressivityFactor)
        .Field("insanityFactor", &CarAIControl::insanityFactor)
        .Field("debug", &CarAIControl::debug)
        .Field("debugShapes", &CarAIControl::debugShapes)
        .Field("CautiousSpeedFactor", &CarAIControl::CautiousSpeedFactor)
        .Field("CautiousMaxAngle", &CarAIControl::CautiousMaxAngle)
        .Field("CautiousMaxDistance", &CarAIControl::CautiousMaxDistance)
        .Field("CautiousAngularVelocityFactor", &CarAIControl::CautiousAngularVelocityFactor)
        .Field("SteerSensitivity", &CarAIControl::SteerSensitivity)
        .Field("AccelSensitivity", &CarAIControl::AccelSensitivity)
        .Field("BrakeSensitivity", &CarAIControl::BrakeSensitivity)
        .Field("LateralWanderDistance", &CarAIControl::LateralWanderDistance)
        .Field("LateralWanderSpeed", &CarAIControl::LateralWanderSpeed)
        .Field("AccelWanderAmount", &CarAIControl::AccelWanderAmount)
        .Field("AccelWanderSpeed", &CarAIControl::AccelWanderSpeed)
        .Field("BrakeCondition", &CarAIControl::BrakeCondition)
        .Field("Driving", &CarAIControl::Driving)
        .Field("StopWhenTargetReached", &CarAIControl::StopWhenTargetReached)
        .Field("ReachTargetThreshold", &CarAIControl::ReachTargetThreshold)
        .Field("specialTargetAngleFix", &CarAIControl::specialTargetAngleFix)
        .Field("RandomPerlin", &CarAIControl::RandomPerlin)
        .Field("carController", &CarAIControl::carController)
        .Field("AvoidOtherCarTime", &CarAIControl::AvoidOtherCarTime)
        .Field("AvoidOtherCarSlowdown", &CarAIControl::AvoidOtherCarSlowdown)
        .Field("AvoidPathOffset", &CarAIControl::AvoidPathOffset)
        .Field("Rigidbody", &CarAIControl::Rigidbody);
}
