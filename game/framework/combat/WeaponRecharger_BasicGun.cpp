#include "game/framework/combat/WeaponRecharger_BasicGun.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WeaponRecharger_BasicGun, GenericReinforcementBox) {}
