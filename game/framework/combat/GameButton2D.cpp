#include "game/framework/combat/GameButton2D.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GameButton2D, Button2D) {}
