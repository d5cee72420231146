#include "game/city/traffic/GenericTrafficVehicleKillerThrower.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericTrafficVehicleKillerThrower, traffic::GenericObject) {
    type.Field("objetctsToThrowList", &GenericTrafficVehicleKillerThrower::objetctsToThrowList)
        .Field("actualIndex", &GenericTrafficVehicleKillerThrower::actualIndex);
}
