#include "game/framework/vehicles/missions/Mission_GetCash.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(Mission_GetCash::cOwnState, "saveActualCash", "takingMoreCash", "finishing");
REGISTER_COMPONENT(Mission_GetCash, GenericMission) {
    FIELDS(cashTarget, ownState, actualCash, totalCashTarget, timeBeforeTakingMoreCash);
}
