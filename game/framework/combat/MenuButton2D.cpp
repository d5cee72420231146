#include "game/framework/combat/MenuButton2D.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MenuButton2D, Button2D) {}
