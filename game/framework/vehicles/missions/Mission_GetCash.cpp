#include "game/framework/vehicles/missions/Mission_GetCash.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(Mission_GetCash::cOwnState, "saveActualCash", "takingMoreCash", "finishing");
REGISTER_COMPONENT(Mission_GetCash, GenericMission) {
    type.Field("cashTarget", &Mission_GetCash::cashTarget)
        .Field("ownState", &Mission_GetCash::ownState)
        .Field("actualCash", &Mission_GetCash::actualCash)
        .Field("totalCashTarget", &Mission_GetCash::totalCashTarget)
        .Field("timeBeforeTakingMoreCash", &Mission_GetCash::timeBeforeTakingMoreCash);
}
