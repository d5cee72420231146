#include "game/city/pedestrians/AnimatedPedestrian.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericIndividual.h"

REGISTER_COMPONENT(AnimatedPedestrian, GenericEnemy) {
    FIELDS(actualPedestrianIndividual);
}
