#include "game/city/traffic/BasicFunctions.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(traffic::BasicFunctions, Behaviour) {}
