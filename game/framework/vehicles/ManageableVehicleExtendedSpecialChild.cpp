/*
 * Registers the back-reference component and lists its vehicle reference as a field.
 */
#include "game/framework/vehicles/ManageableVehicleExtendedSpecialChild.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/ManageableVehicleExtended.h"

REGISTER_COMPONENT(ManageableVehicleExtendedSpecialChild, Behaviour) {
    FIELDS(actualManageableVehicleExtended);
}
