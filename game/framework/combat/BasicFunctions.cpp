#include "game/framework/combat/BasicFunctions.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(combat::BasicFunctions, Behaviour) {}
