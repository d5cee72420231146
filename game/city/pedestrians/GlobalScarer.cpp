#include "game/city/pedestrians/GlobalScarer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericSafeZone.h"

REGISTER_COMPONENT(GlobalScarer, Behaviour) {
    FIELDS(keycodeToScareAll, scaredTime, safeZone, scarnow, safeZonesList, safeZoneTotalProbability);
}
