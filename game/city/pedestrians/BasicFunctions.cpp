#include "game/city/pedestrians/BasicFunctions.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(pedestrians::BasicFunctions) {}
