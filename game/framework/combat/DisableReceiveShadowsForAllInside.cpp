#include "game/framework/combat/DisableReceiveShadowsForAllInside.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(combat::DisableReceiveShadowsForAllInside, Behaviour) {}
