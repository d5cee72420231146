#include "game/player/SnapShot.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(SnapShot, Behaviour) {}
