#include "game/framework/vehicles/VehicleMainCharacterPosition.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericVehicleController.h"
#include "game/framework/vehicles/VehicleMainCharacterPositionHandler.h"

REGISTER_COMPONENT(VehicleMainCharacterPosition, Behaviour) {
    FIELDS(index, available, parentGenericVehicleController, parentVehicleMainCharacterPositionHandler);
}
