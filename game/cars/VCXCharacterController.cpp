#include "game/cars/VCXCharacterController.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/cars/VCXCarControllerV2.h"

REGISTER_COMPONENT(VCXCharacterController, Behaviour) {
    FIELDS(carController, carRigid, animator, driverSteeringParameter, driverShiftingGearParameter,
           driverDangerParameter, driverReversingParameter, steerInput, directionInput, reversing,
           impactInput, gearInput);
}
