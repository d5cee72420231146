#include "game/city/traffic/GenericTrafficVehiclePool.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficVehiclePath.h"

REGISTER_STRUCT(GenericTrafficVehiclePool) {
    type.Field("baseTemplate", &GenericTrafficVehiclePool::baseTemplate)
        .Field("GenericTrafficVehicleList", &GenericTrafficVehiclePool::GenericTrafficVehicleList)
        .Field("linkedTrafficVehiclePath", &GenericTrafficVehiclePool::linkedTrafficVehiclePath);
}
