#include "game/cars/VCXCharacterController.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/cars/VCXCarControllerV2.h"

REGISTER_COMPONENT(VCXCharacterController, Behaviour) {
    type.Field("carController", &VCXCharacterController::carController)
        .Field("carRigid", &VCXCharacterController::carRigid)
        .Field("animator", &VCXCharacterController::animator)
        .Field("driverSteeringParameter", &VCXCharacterController::driverSteeringParameter)
        .Field("driverShiftingGearParameter", &VCXCharacterController::driverShiftingGearParameter)
        .Field("driverDangerParameter", &VCXCharacterController::driverDangerParameter)
        .Field("driverReversingParameter", &VCXCharacterController::driverReversingParameter)
        .Field("steerInput", &VCXCharacterController::steerInput)
        .Field("directionInput", &VCXCharacterController::directionInput)
        .Field("reversing", &VCXCharacterController::reversing)
        .Field("impactInput", &VCXCharacterController::impactInput)
        .Field("gearInput", &VCXCharacterController::gearInput);
}
