#include "game/framework/showroom/MilitaryVehiclesShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MilitaryVehiclesShowHandler, Behaviour) {
    FIELDS(Bikes_Container, Planes_Container, Quads_Container, actualVehicleIndex, VehicleList, toLeft,
           toRight);
}
