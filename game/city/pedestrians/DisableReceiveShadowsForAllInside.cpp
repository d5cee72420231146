#include "game/city/pedestrians/DisableReceiveShadowsForAllInside.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(pedestrians::DisableReceiveShadowsForAllInside, Behaviour) {}
