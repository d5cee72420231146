#include "game/framework/foundation/GenericScaryZone.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericSafeZone.h"

REGISTER_COMPONENT(GenericScaryZone, Behaviour) {
    FIELDS(hideRendererIfExists, scaredTime, safeZone, safeZonesList, safeZoneTotalProbability);
}
