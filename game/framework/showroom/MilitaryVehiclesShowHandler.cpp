#include "game/framework/showroom/MilitaryVehiclesShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MilitaryVehiclesShowHandler, Behaviour) {
    type.Field("Bikes_Container", &MilitaryVehiclesShowHandler::Bikes_Container)
        .Field("Planes_Container", &MilitaryVehiclesShowHandler::Planes_Container)
        .Field("Quads_Container", &MilitaryVehiclesShowHandler::Quads_Container)
        .Field("actualVehicleIndex", &MilitaryVehiclesShowHandler::actualVehicleIndex)
        .Field("VehicleList", &MilitaryVehiclesShowHandler::VehicleList)
        .Field("toLeft", &MilitaryVehiclesShowHandler::toLeft)
        .Field("toRight", &MilitaryVehiclesShowHandler::toRight);
}
