#include "game/framework/foundation/GenericScaryZone.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericSafeZone.h"

REGISTER_COMPONENT(GenericScaryZone, Behaviour) {
    type.Field("hideRendererIfExists", &GenericScaryZone::hideRendererIfExists)
        .Field("scaredTime", &GenericScaryZone::scaredTime)
        .Field("safeZone", &GenericScaryZone::safeZone)
        .Field("safeZonesList", &GenericScaryZone::safeZonesList)
        .Field("safeZoneTotalProbability", &GenericScaryZone::safeZoneTotalProbability);
}
