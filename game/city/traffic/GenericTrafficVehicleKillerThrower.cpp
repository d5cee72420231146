#include "game/city/traffic/GenericTrafficVehicleKillerThrower.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericTrafficVehicleKillerThrower, traffic::GenericObject) {
    FIELDS(objetctsToThrowList, actualIndex);
}
