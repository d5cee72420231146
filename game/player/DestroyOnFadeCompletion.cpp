#include "game/player/DestroyOnFadeCompletion.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DestroyOnFadeCompletion, Behaviour) {}
