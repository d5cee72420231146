#include "game/framework/vehicles/HelicopterController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/foundation/GenericRotator.h"
#include "game/framework/foundation/IsGroundedDetector.h"

REGISTER_COMPONENT(HelicopterController, GenericVehicleController) {
    type.Field("mainRigidBody", &HelicopterController::mainRigidBody)
        .Field("rotorList", &HelicopterController::rotorList)
        .Field("forwardForce", &HelicopterController::forwardForce)
        .Field("turnForce", &HelicopterController::turnForce)
        .Field("lateralLeanIntensityPercent", &HelicopterController::lateralLeanIntensityPercent)
        .Field("lateralLeanIntensity", &HelicopterController::lateralLeanIntensity)
        .Field("forwardTiltIntensity", &HelicopterController::forwardTiltIntensity)
        .Field("maximunHeight", &HelicopterController::maximunHeight)
        .Field("turnForcePercent", &HelicopterController::turnForcePercent)
        .Field("actualAudioSource", &HelicopterController::actualAudioSource)
        .Field("actualEngineForce", &HelicopterController::actualEngineForce)
        .Field("actualMovement", &HelicopterController::actualMovement)
        .Field("actualLean", &HelicopterController::actualLean)
        .Field("actualTurn", &HelicopterController::actualTurn)
        .Field("accelerateButton", &HelicopterController::accelerateButton)
        .Field("brakeButton", &HelicopterController::brakeButton)
        .Field("toLeftButton", &HelicopterController::toLeftButton)
        .Field("toRightButton", &HelicopterController::toRightButton)
        .Field("upWardButton", &HelicopterController::upWardButton)
        .Field("downWardButton", &HelicopterController::downWardButton)
        .Field("toTurnRight", &HelicopterController::toTurnRight)
        .Field("toTurnLeft", &HelicopterController::toTurnLeft)
        .Field("isGroundedDetector", &HelicopterController::isGroundedDetector);
}
