#include "game/framework/combat/BasicWater.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BasicWater, Behaviour) {}
