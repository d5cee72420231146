#include "game/framework/combat/SimpleMenuHandler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(SimpleMenuHandler, Behaviour) {}
