#include "game/city/pedestrians/GenericIndividualBehaviourChanger.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericIndividual.h"

REGISTER_COMPONENT(GenericIndividualBehaviourChanger, Behaviour) {
    FIELDS(lastDetectedGenericIndividual);
}
