/*
 * Has the player earn cashTarget on top of the balance held when work begins. The first working
 * call sets the goal, later calls wait out a short delay and then compare the current balance with
 * it, and the last state calls Finish. Reset goes back to the first state, so a restart measures
 * from the balance of that moment.
 */
#include "game/framework/vehicles/missions/Mission_GetCash.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/missions/SavegamesHandler.h"

REGISTER_ENUM(Mission_GetCash::cOwnState, "saveActualCash", "takingMoreCash", "finishing");
REGISTER_COMPONENT(Mission_GetCash, GenericMission) {
    FIELDS(cashTarget, ownState, actualCash, totalCashTarget, timeBeforeTakingMoreCash);
}

namespace {
constexpr float kLeftTextTime = 1.0f;
}  // namespace

void Mission_GetCash::Reset() {
    actualCash = static_cast<float>(PlayerMoney());
    totalCashTarget = static_cast<float>(PlayerMoney() + cashTarget);
    ownState = cOwnState::saveActualCash;
}

void Mission_GetCash::DoWorkingThings() {
    switch (ownState) {
        case cOwnState::saveActualCash:
            SaveActualCash();
            break;
        case cOwnState::takingMoreCash:
            TakeMoreCash();
            break;
        case cOwnState::finishing:
            Finish();
            break;
    }
}

int Mission_GetCash::PlayerMoney() {
    // Must come first, as the next line dereferences the singleton.
    SavegamesHandler::LoadIfNotExists();
    return SavegamesHandler::Singleton->parameters.playerMoney;
}

void Mission_GetCash::SaveActualCash() {
    actualCash = static_cast<float>(PlayerMoney());
    totalCashTarget = static_cast<float>(PlayerMoney() + cashTarget);
    timeBeforeTakingMoreCash = kDelayBeforeCounting;
    ownState = cOwnState::takingMoreCash;
}

void Mission_GetCash::TakeMoreCash() {
    timeBeforeTakingMoreCash -= Time::deltaTime();
    if (timeBeforeTakingMoreCash > 0.0f) return;
    // With a goal of 1700 and 1300 in hand, 400 is left; a surplus is clamped to 0 and leads to
    // finishing.
    const int left = std::max(0, static_cast<int>(totalCashTarget) - PlayerMoney());
    if (left > 0)
        ShowMinimalText(std::to_string(left) + "$ left!", kLeftTextTime);
    else
        ownState = cOwnState::finishing;
}
