#include "game/menus/pageposition.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(pageposition, Behaviour) {}
