#include "game/city/pedestrians/DisableCastShadowsForAllInside.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(pedestrians::DisableCastShadowsForAllInside, Behaviour) {}
