#include "game/player/InstantDeathCollider.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(InstantDeathCollider, Behaviour) {}
