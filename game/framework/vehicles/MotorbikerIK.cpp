#include "game/framework/vehicles/MotorbikerIK.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/vehicles/MotorbikeController.h"

REGISTER_COMPONENT(MotorbikerIK, Behaviour) {
    type.Field("animator", &MotorbikerIK::animator)
        .Field("myBike", &MotorbikerIK::myBike)
        .Field("player", &MotorbikerIK::player)
        .Field("CrashDetectionPoint", &MotorbikerIK::CrashDetectionPoint)
        .Field("spineIK", &MotorbikerIK::spineIK)
        .Field("rightHandIK", &MotorbikerIK::rightHandIK)
        .Field("leftHandIK", &MotorbikerIK::leftHandIK)
        .Field("rightFootIK", &MotorbikerIK::rightFootIK)
        .Field("leftFootIK", &MotorbikerIK::leftFootIK)
        .Field("spineRotation", &MotorbikerIK::spineRotation)
        .Field("getHitSound", &MotorbikerIK::getHitSound)
        .Field("direction", &MotorbikerIK::direction)
        .Field("bikeRigidbody", &MotorbikerIK::bikeRigidbody)
        .Field("actualMotorbikeController", &MotorbikerIK::actualMotorbikeController)
        .Field("myPosition", &MotorbikerIK::myPosition)
        .Field("myRotation", &MotorbikerIK::myRotation)
        .Field("timer", &MotorbikerIK::timer)
        .Field("steer", &MotorbikerIK::steer)
        .Field("groundedTime", &MotorbikerIK::groundedTime)
        .Field("grounded", &MotorbikerIK::grounded);
}
