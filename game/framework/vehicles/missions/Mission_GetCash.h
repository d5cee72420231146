#pragma once

#include "game/framework/vehicles/missions/GenericMission.h"

// Earn an amount of money on top of what the player had when the mission started.
class Mission_GetCash : public ::GenericMission {
  public:
    enum class cOwnState { saveActualCash, takingMoreCash, finishing };

    int cashTarget = 2500;
    ::Mission_GetCash::cOwnState ownState = ::Mission_GetCash::cOwnState::saveActualCash;
    float actualCash = 0.0f;
    float totalCashTarget = 0.0f;
    float timeBeforeTakingMoreCash = 0.0f;

    // Seconds after the start before the money left is shown.
    static constexpr float kDelayBeforeCounting = 2.0f;

    void Reset() override;
    void DoWorkingThings() override;

  private:
    static int PlayerMoney();
    void SaveActualCash();
    void TakeMoreCash();
};
