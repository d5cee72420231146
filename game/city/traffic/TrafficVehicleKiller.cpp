#include "game/city/traffic/TrafficVehicleKiller.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(TrafficVehicleKiller, Behaviour) {}
