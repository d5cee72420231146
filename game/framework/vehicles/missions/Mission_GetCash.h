#pragma once

#include "game/framework/vehicles/missions/GenericMission.h"

// Collect an amount of money.
class Mission_GetCash : public ::GenericMission {
  public:
    enum class cOwnState { saveActualCash, takingMoreCash, finishing };

    int cashTarget = 2500;
    ::Mission_GetCash::cOwnState ownState = ::Mission_GetCash::cOwnState::saveActualCash;
    float actualCash = 0.0f;
    float totalCashTarget = 0.0f;
    float timeBeforeTakingMoreCash = 0.0f;
};
