#include "game/city/traffic/GenericTrafficVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(GenericTrafficVehicle, traffic::GenericObject) {
    FIELDS(impostorMaxSpeed, impostorAceleration, impostorDeceleration, maxDistanceBeforeEnableSuperBrake,
           timeBeforeContinueInTheSpline, playerObj2, fps2, offsetToFaceNormals, speedControledByKeys,
           keysInDecreasingSpeed, keyToIncreaseAcceleration, keyToDecreaseAcceleration, keyToIncreaseMaxSpeed,
           keyToDecreaseMaxSpeed, canBeEnabled, linkedTrafficVehiclePath, actualImpostorSpeed,
           actualImpostorAcceleration, canotBeMovedBySplineCounter, moveDirection, lastDetectedThing,
           AITarget, totalDistanceToNextTarget);
}
