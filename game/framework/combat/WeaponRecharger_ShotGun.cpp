#include "game/framework/combat/WeaponRecharger_ShotGun.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WeaponRecharger_ShotGun, GenericReinforcementBox) {}
