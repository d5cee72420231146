#include "game/menus/kidscape.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(kidscape, Behaviour) {}
