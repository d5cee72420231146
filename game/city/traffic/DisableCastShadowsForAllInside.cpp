#include "game/city/traffic/DisableCastShadowsForAllInside.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(traffic::DisableCastShadowsForAllInside, Behaviour) {}
