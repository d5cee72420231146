#include "game/framework/showroom/carpack/CarShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(showroom_carpack::CarShowHandler, Behaviour) {
    type.Field("Vehicle_4x4_Container", &showroom_carpack::CarShowHandler::Vehicle_4x4_Container)
        .Field("Vehicle_Car_Container", &showroom_carpack::CarShowHandler::Vehicle_Car_Container)
        .Field("Vehicle_Van_Container", &showroom_carpack::CarShowHandler::Vehicle_Van_Container)
        .Field("actualVehicleIndex", &showroom_carpack::CarShowHandler::actualVehicleIndex)
        .Field("VehicleList", &showroom_carpack::CarShowHandler::VehicleList)
        .Field("toLeft", &showroom_carpack::CarShowHandler::toLeft)
        .Field("toRight", &showroom_carpack::CarShowHandler::toRight);
}
