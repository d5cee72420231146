#include "game/city/traffic/DisableReceiveShadowsForAllInside.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(traffic::DisableReceiveShadowsForAllInside, Behaviour) {}
