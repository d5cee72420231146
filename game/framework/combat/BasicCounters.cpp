#include "game/framework/combat/BasicCounters.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BasicCounters, Behaviour) {}
