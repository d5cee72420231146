#include "game/framework/combat/ZeroRepositioner.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ZeroRepositioner, Behaviour) {}
