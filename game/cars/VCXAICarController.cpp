#include "game/cars/VCXAICarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/cars/VCXAIWaypointsContainer.h"
#include "game/cars/VCXCarControllerV2.h"

REGISTER_COMPONENT(VCXAICarController, Behaviour) {
    type.Field("carController", &VCXAICarController::carController)
        .Field("rigid", &VCXAICarController::rigid)
        .Field("waypointsContainer", &VCXAICarController::waypointsContainer)
        .Field("currentWaypoint", &VCXAICarController::currentWaypoint)
        .Field("obstacleLayers", &VCXAICarController::obstacleLayers)
        .Field("wideRayLength", &VCXAICarController::wideRayLength)
        .Field("tightRayLength", &VCXAICarController::tightRayLength)
        .Field("sideRayLength", &VCXAICarController::sideRayLength)
        .Field("newInputSteer", &VCXAICarController::newInputSteer)
        .Field("raycasting", &VCXAICarController::raycasting)
        .Field("resetTime", &VCXAICarController::resetTime)
        .Field("steerInput", &VCXAICarController::steerInput)
        .Field("motorInput", &VCXAICarController::motorInput)
        .Field("brakeInput", &VCXAICarController::brakeInput)
        .Field("limitSpeed", &VCXAICarController::limitSpeed)
        .Field("maximumSpeed", &VCXAICarController::maximumSpeed)
        .Field("smoothedSteer", &VCXAICarController::smoothedSteer)
        .Field("maximumSpeedInBrakeZone", &VCXAICarController::maximumSpeedInBrakeZone)
        .Field("inBrakeZone", &VCXAICarController::inBrakeZone)
        .Field("lap", &VCXAICarController::lap)
        .Field("totalWaypointPassed", &VCXAICarController::totalWaypointPassed)
        .Field("nextWaypointPassRadius", &VCXAICarController::nextWaypointPassRadius)
        .Field("ignoreWaypointNow", &VCXAICarController::ignoreWaypointNow)
        .Field("navigator", &VCXAICarController::navigator)
        .Field("navigatorObject", &VCXAICarController::navigatorObject);
}
