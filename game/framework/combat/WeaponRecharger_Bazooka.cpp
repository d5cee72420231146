#include "game/framework/combat/WeaponRecharger_Bazooka.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WeaponRecharger_Bazooka, GenericReinforcementBox) {}
