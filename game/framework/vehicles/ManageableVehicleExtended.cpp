#include "game/framework/vehicles/ManageableVehicleExtended.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"

REGISTER_COMPONENT(ManageableVehicleExtended, ManageableVehicle) {
    FIELDS(actualTrafficVehicle);
}
