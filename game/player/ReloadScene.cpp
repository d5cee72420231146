#include "game/player/ReloadScene.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ReloadScene, Behaviour) {}
