#include "game/framework/combat/InvisibleWall.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(InvisibleWall, Behaviour) {}
