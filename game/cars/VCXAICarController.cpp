#include "game/cars/VCXAICarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/cars/VCXAIWaypointsContainer.h"
#include "game/cars/VCXCarControllerV2.h"

REGISTER_COMPONENT(VCXAICarController, Behaviour) {
    FIELDS(carController, rigid, waypointsContainer, currentWaypoint, obstacleLayers, wideRayLength,
           tightRayLength, sideRayLength, newInputSteer, raycasting, resetTime, steerInput, motorInput,
           brakeInput, limitSpeed, maximumSpeed, smoothedSteer, maximumSpeedInBrakeZone, inBrakeZone, lap,
           totalWaypointPassed, nextWaypointPassRadius, ignoreWaypointNow, navigator, navigatorObject);
}
