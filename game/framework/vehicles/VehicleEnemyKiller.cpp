#include "game/framework/vehicles/VehicleEnemyKiller.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VehicleEnemyKiller, Behaviour) {}
