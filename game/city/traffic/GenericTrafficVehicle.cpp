#include "game/city/traffic/GenericTrafficVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(GenericTrafficVehicle, traffic::GenericObject) {
    type.Field("impostorMaxSpeed", &GenericTrafficVehicle::impostorMaxSpeed)
        .Field("impostorAceleration", &GenericTrafficVehicle::impostorAceleration)
        .Field("impostorDeceleration", &GenericTrafficVehicle::impostorDeceleration)
        .Field("maxDistanceBeforeEnableSuperBrake", &GenericTrafficVehicle::maxDistanceBeforeEnableSuperBrake)
        .Field("timeBeforeContinueInTheSpline", &GenericTrafficVehicle::timeBeforeContinueInTheSpline)
        .Field("playerObj2", &GenericTrafficVehicle::playerObj2)
        .Field("fps2", &GenericTrafficVehicle::fps2)
        .Field("offsetToFaceNormals", &GenericTrafficVehicle::offsetToFaceNormals)
        .Field("speedControledByKeys", &GenericTrafficVehicle::speedControledByKeys)
        .Field("keysInDecreasingSpeed", &GenericTrafficVehicle::keysInDecreasingSpeed)
        .Field("keyToIncreaseAcceleration", &GenericTrafficVehicle::keyToIncreaseAcceleration)
        .Field("keyToDecreaseAcceleration", &GenericTrafficVehicle::keyToDecreaseAcceleration)
        .Field("keyToIncreaseMaxSpeed", &GenericTrafficVehicle::keyToIncreaseMaxSpeed)
        .Field("keyToDecreaseMaxSpeed", &GenericTrafficVehicle::keyToDecreaseMaxSpeed)
        .Field("canBeEnabled", &GenericTrafficVehicle::canBeEnabled)
        .Field("linkedTrafficVehiclePath", &GenericTrafficVehicle::linkedTrafficVehiclePath)
        .Field("actualImpostorSpeed", &GenericTrafficVehicle::actualImpostorSpeed)
        .Field("actualImpostorAcceleration", &GenericTrafficVehicle::actualImpostorAcceleration)
        .Field("canotBeMovedBySplineCounter", &GenericTrafficVehicle::canotBeMovedBySplineCounter)
        .Field("moveDirection", &GenericTrafficVehicle::moveDirection)
        .Field("lastDetectedThing", &GenericTrafficVehicle::lastDetectedThing)
        .Field("AITarget", &GenericTrafficVehicle::AITarget)
        .Field("totalDistanceToNextTarget", &GenericTrafficVehicle::totalDistanceToNextTarget);
}
