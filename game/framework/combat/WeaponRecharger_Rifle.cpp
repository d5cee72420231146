#include "game/framework/combat/WeaponRecharger_Rifle.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WeaponRecharger_Rifle, GenericReinforcementBox) {}
