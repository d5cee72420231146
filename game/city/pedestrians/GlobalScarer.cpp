#include "game/city/pedestrians/GlobalScarer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericSafeZone.h"

REGISTER_COMPONENT(GlobalScarer, Behaviour) {
    type.Field("keycodeToScareAll", &GlobalScarer::keycodeToScareAll)
        .Field("scaredTime", &GlobalScarer::scaredTime)
        .Field("safeZone", &GlobalScarer::safeZone)
        .Field("scarnow", &GlobalScarer::scarnow)
        .Field("safeZonesList", &GlobalScarer::safeZonesList)
        .Field("safeZoneTotalProbability", &GlobalScarer::safeZoneTotalProbability);
}
