#include "game/framework/vehicles/BasicFunctions.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(vehicles::BasicFunctions) {}
