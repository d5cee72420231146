#include "game/city/pedestrians/ExtendedIndividualBehaviourChanger.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericSafeZone.h"

REGISTER_COMPONENT(ExtendedIndividualBehaviourChanger, GenericIndividualBehaviourChanger) {
    FIELDS(keycodeToScareAll, scaredTime, safeZone, safeZonesList, safeZoneTotalProbability);
}
