#include "game/framework/combat/AmmunitionBox.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(AmmunitionBox, GenericReinforcementBox) {}
