#include "game/framework/combat/WeaponRecharger_GrenadeLauncher.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WeaponRecharger_GrenadeLauncher, GenericReinforcementBox) {}
