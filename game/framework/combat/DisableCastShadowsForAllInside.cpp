#include "game/framework/combat/DisableCastShadowsForAllInside.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(combat::DisableCastShadowsForAllInside, Behaviour) {}
