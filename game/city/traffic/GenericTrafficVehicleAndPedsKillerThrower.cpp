#include "game/city/traffic/GenericTrafficVehicleAndPedsKillerThrower.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericTrafficVehicleAndPedsKillerThrower, traffic::GenericObject) {
    FIELDS(objetctsToThrowList, actualIndex);
}
