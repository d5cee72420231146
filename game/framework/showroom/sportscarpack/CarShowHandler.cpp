/*
 * Registers the sports-car handler as a Behaviour with its container, selection state and
 * direction flags.
 */
#include "game/framework/showroom/sportscarpack/CarShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(showroom_sportscarpack::CarShowHandler, Behaviour) {
    FIELDS(SportCars_Container, actualVehicleIndex, VehicleList, toLeft, toRight);
}
