#include "game/framework/vehicles/MotorbikeController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

REGISTER_COMPONENT(MotorbikeController, GenericVehicleController) {
    FIELDS(isGrounded, SteerRotation, rotationDeltaA, rotationDeltaB, speed, curTorque, powerShift, shift,
           actualGear, engineRPM, engineWheels, floorContact, currentWheel, engineRotation, shifting, slip,
           changeGear, timeBeforeChangeGear, wantedRPM, inverseRotation, wheelieRotation, crashed,
           myRigidbody, wheelList, wheelIndex, actualAudioSource, accelerateButton, brakeButton, toleftButton,
           toRightButton, stiffness, speedBeforeTorque, actualTorque, rpm, actualAcceleration, actualWheelie,
           gearList, gearsBase, automaticGears, decreaseGearRPM, increaseGearRPM, RPMWhenMotorbikeIsIdle,
           shiftChangeForce, drivingSound, crashingSound, turboSound, gearChangeSound, steerA, steerB,
           wheelRadius, wheelWeight, wheelDistance, crashingAllowed, speedToCrash, timeToRestoreAfterACrash,
           MainBody, bikeSteer, frontWheel, backWheel, bikeFrontal, bikeBack, enginePower, engineLimit,
           brakeForce, accelerationAndBrakeSpeed, maxSteerAngle, maxAllowedTurn, springForce, damperForce,
           maxWheelie, wheelieSpeed);
}
