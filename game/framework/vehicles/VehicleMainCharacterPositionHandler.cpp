#include "game/framework/vehicles/VehicleMainCharacterPositionHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/VehicleMainCharacterPosition.h"

REGISTER_COMPONENT(VehicleMainCharacterPositionHandler, Behaviour) {
    FIELDS(VehicleMainCharacterPositionList);
}
