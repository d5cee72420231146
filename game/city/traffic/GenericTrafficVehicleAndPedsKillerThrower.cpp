#include "game/city/traffic/GenericTrafficVehicleAndPedsKillerThrower.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericTrafficVehicleAndPedsKillerThrower, traffic::GenericObject) {
    type.Field("objetctsToThrowList", &GenericTrafficVehicleAndPedsKillerThrower::objetctsToThrowList)
        .Field("actualIndex", &GenericTrafficVehicleAndPedsKillerThrower::actualIndex);
}
