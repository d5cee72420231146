#include "game/framework/vehicles/MotorbikerIK.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/vehicles/MotorbikeController.h"

REGISTER_COMPONENT(MotorbikerIK, Behaviour) {
    FIELDS(animator, myBike, player, CrashDetectionPoint, spineIK, rightHandIK, leftHandIK, rightFootIK,
           leftFootIK, spineRotation, getHitSound, direction, bikeRigidbody, actualMotorbikeController,
           myPosition, myRotation, timer, steer, groundedTime, grounded);
}
