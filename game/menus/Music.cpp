#include "game/menus/Music.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Music, Behaviour) {}
