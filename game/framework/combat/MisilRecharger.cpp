#include "game/framework/combat/MisilRecharger.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MisilRecharger, GenericReinforcementBox) {}
