#include "game/framework/vehicles/HelicopterController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/foundation/GenericRotator.h"
#include "game/framework/foundation/IsGroundedDetector.h"

REGISTER_COMPONENT(HelicopterController, GenericVehicleController) {
    FIELDS(mainRigidBody, rotorList, forwardForce, turnForce, lateralLeanIntensityPercent,
           lateralLeanIntensity, forwardTiltIntensity, maximunHeight, turnForcePercent, actualAudioSource,
           actualEngineForce, actualMovement, actualLean, actualTurn, accelerateButton, brakeButton,
           toLeftButton, toRightButton, upWardButton, downWardButton, toTurnRight, toTurnLeft,
           isGroundedDetector);
}
