#include "game/city/traffic/CarTrafficVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/CarController.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(CarTrafficVehicle, GenericTrafficVehicle) {
    type.Field("carController", &CarTrafficVehicle::carController)
        .Field("Real", &CarTrafficVehicle::Real)
        .Field("Impostor", &CarTrafficVehicle::Impostor)
        .Field("ImpostorCarBody", &CarTrafficVehicle::ImpostorCarBody)
        .Field("firstDetectionTime", &CarTrafficVehicle::firstDetectionTime)
        .Field("destroyon", &CarTrafficVehicle::destroyon)
        .Field("carrun", &CarTrafficVehicle::carrun)
        .Field("claxon", &CarTrafficVehicle::claxon)
        .Field("car", &CarTrafficVehicle::car)
        .Field("damagecar", &CarTrafficVehicle::damagecar)
        .Field("playerObj", &CarTrafficVehicle::playerObj)
        .Field("fps", &CarTrafficVehicle::fps)
        .Field("myTransform", &CarTrafficVehicle::myTransform)
        .Field("move", &CarTrafficVehicle::move)
        .Field("returnon", &CarTrafficVehicle::returnon);
}
