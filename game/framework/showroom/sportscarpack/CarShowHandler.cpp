#include "game/framework/showroom/sportscarpack/CarShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(showroom_sportscarpack::CarShowHandler, Behaviour) {
    type.Field("SportCars_Container", &showroom_sportscarpack::CarShowHandler::SportCars_Container)
        .Field("actualVehicleIndex", &showroom_sportscarpack::CarShowHandler::actualVehicleIndex)
        .Field("VehicleList", &showroom_sportscarpack::CarShowHandler::VehicleList)
        .Field("toLeft", &showroom_sportscarpack::CarShowHandler::toLeft)
        .Field("toRight", &showroom_sportscarpack::CarShowHandler::toRight);
}
