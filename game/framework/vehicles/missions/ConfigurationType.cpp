/*
 * Registers the fields of the savegame record with the type registry, in the order the struct
 * declares them.
 */
#include "game/framework/vehicles/missions/ConfigurationType.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ConfigurationType) {
    FIELDS(playerMoney, distanceRecord, placeHolder_1, placeHolder_2, placeHolder_3, placeHolder_4,
           placeHolder_5, placeHolder_6, placeHolder_7, placeHolder_8, placeHolder_9, listOfItemsToUnlock,
           lastLoadedScene, lastLoadedStartingPoint);
}
