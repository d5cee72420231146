#include "game/framework/combat/WeaponRecharger_MachineGun.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WeaponRecharger_MachineGun, GenericReinforcementBox) {}
