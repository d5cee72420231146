#include "game/city/pedestrians/GenericIndividualKillerThrower.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericIndividualKillerThrower, pedestrians::GenericObject) {
    FIELDS(objetctsToThrowList, actualIndex);
}
