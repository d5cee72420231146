#include "game/city/traffic/GenericTrafficVehiclePool.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficVehiclePath.h"

REGISTER_STRUCT(GenericTrafficVehiclePool) {
    FIELDS(baseTemplate, GenericTrafficVehicleList, linkedTrafficVehiclePath);
}
