#include "game/framework/showroom/carpack/CarShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(showroom_carpack::CarShowHandler, Behaviour) {
    FIELDS(Vehicle_4x4_Container, Vehicle_Car_Container, Vehicle_Van_Container, actualVehicleIndex,
           VehicleList, toLeft, toRight);
}
