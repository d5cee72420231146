#include "game/framework/vehicles/car/BasicFunctions.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(car::BasicFunctions) {}
