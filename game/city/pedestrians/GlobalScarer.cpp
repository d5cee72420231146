/*
 * Collects the refuges below a root once on waking, picks among them on request, and can raise a
 * flag as a short timed pulse.
 */
#include "game/city/pedestrians/GlobalScarer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/BasicFunctions.h"
#include "game/framework/foundation/GenericSafeZone.h"

REGISTER_COMPONENT(GlobalScarer, Behaviour) {
    FIELDS(keycodeToScareAll, scaredTime, safeZone, scarnow, safeZonesList, safeZoneTotalProbability);
    METHODS(scarrr);
}

void GlobalScarer::Awake() {
    // Fills both the list and the probability total that GetSafeZone draws from, so it has to run
    // before the first pick.
    pedestrians::BasicFunctions::CollectSafeZones(safeZone.get(), safeZonesList, safeZoneTotalProbability);
}

Transform* GlobalScarer::GetSafeZone() {
    return pedestrians::BasicFunctions::PickSafeZone(safeZonesList, safeZoneTotalProbability, safeZone.get());
}

Routine GlobalScarer::scarrr() {
    scarnow = true;
    co_await WaitForSeconds(kScareFlagTime);
    scarnow = false;
}
