#include "game/city/pedestrians/ExtendedIndividualBehaviourChanger.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/GenericSafeZone.h"

REGISTER_COMPONENT(ExtendedIndividualBehaviourChanger, GenericIndividualBehaviourChanger) {
    type.Field("keycodeToScareAll", &ExtendedIndividualBehaviourChanger::keycodeToScareAll)
        .Field("scaredTime", &ExtendedIndividualBehaviourChanger::scaredTime)
        .Field("safeZone", &ExtendedIndividualBehaviourChanger::safeZone)
        .Field("safeZonesList", &ExtendedIndividualBehaviourChanger::safeZonesList)
        .Field("safeZoneTotalProbability", &ExtendedIndividualBehaviourChanger::safeZoneTotalProbability);
}
